/*
 * Picks the clearing pace and the sound rhythm by group size: with the defaults, 4 tiles give 0.1
 * s and every 2nd tile, 15 give 0.02 s and every 4th.
 */
#include "game/core/board/CubeClearData.h"

double CubeClearData::ClearSpeed(int count) const {
    if (count <= 4)
        return lowCountClearSpeed;
    return count < 15 ? normalCountClearSpeed : highCountClearSpeed;
}

int CubeClearData::SoundPeriod(int count) {
    if (count <= 4)
        return 2;
    return count < 15 ? 3 : 4;
}
