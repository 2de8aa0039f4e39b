/*
 * Hands out one shared set of links, built on first use.
 */
#include "game/screens/redpacket/RedPacketLinks.h"

RedPacketLinks& RedPacketLinks::Get() {
    static RedPacketLinks links;
    return links;
}
