#include "game/core/board/CubeClearLinks.h"

CubeClearLinks& CubeClearLinks::Get() {
    static CubeClearLinks links;
    return links;
}
