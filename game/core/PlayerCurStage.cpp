/*
 * Runs the base hook, then broadcasts the stage already stored in `_value`.
 */
#include "game/core/PlayerCurStage.h"

#include "game/core/EventManagerEx.h"

void PlayerCurStage::UpdataData() {
    IntEx::UpdataData();
    EventManagerEx::OnStageDataChanged.BroadcastMessage(_value);
}
