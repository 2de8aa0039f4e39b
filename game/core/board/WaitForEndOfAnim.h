#pragma once

#include "engine/base/Ref.h"

class ClipPlayer;

/// Keeps a routine waiting while the clip "Shanshuo" plays on its clip player, or until the player is gone.
class WaitForEndOfAnim {
public:
    explicit WaitForEndOfAnim(Ref<ClipPlayer> animState) : m_animState(std::move(animState)) {}

    bool IsDone() const;

    /// Always none.
    const void* Current() const { return nullptr; }

    /// Not supported: throws `std::logic_error`.
    [[noreturn]] void Reset();

private:
    Ref<ClipPlayer> m_animState;
};
