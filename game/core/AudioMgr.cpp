/*
 * Passes a name on to `SoundPlayer` unless its preference is 0; the preference is read on each
 * call, so changes affect later plays.
 */
#include "game/core/AudioMgr.h"

#include "engine/storage/Preferences.h"
#include "framework/core/SoundPlayer.h"

REGISTER_COMPONENT(AudioMgr);

void AudioMgr::PlaySound(const std::string& name) {
    if (Preferences::Get().GetInt("Audio", 1) != 0)
        SoundPlayer::Instance().PlaySound(name, false);
}

void AudioMgr::PlayMusic(const std::string& name) {
    if (Preferences::Get().GetInt("Music", 1) != 0)
        SoundPlayer::Instance().PlayMusic(name, true);
}
