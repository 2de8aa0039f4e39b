/*
 * Polls the clip player: a null player counts as done, so the wait cannot hang on it.
 */
#include "game/core/board/WaitForEndOfAnim.h"

#include "engine/anim/ClipPlayer.h"

#include <stdexcept>

bool WaitForEndOfAnim::IsDone() const {
    return !m_animState || !m_animState->IsPlaying("Shanshuo");
}

void WaitForEndOfAnim::Reset() {
    throw std::logic_error("WaitForEndOfAnim cannot be reset: not implemented");
}
