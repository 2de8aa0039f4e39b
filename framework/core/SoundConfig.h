#pragma once

#include "engine/base/Fields.h"

/// The sound player's settings, kept under the preferences key "sound". These defaults hold until a setter first
/// writes them.
struct SoundConfig {
    bool loop = true;
    bool mute = false;

    /// From 0 to 1.
    float volume = 0.3f;
    bool enabled = true;

    FIELDS(loop, mute, volume, enabled)
};
