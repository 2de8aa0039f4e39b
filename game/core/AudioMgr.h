#pragma once

#include "framework/core/SingletonMono.h"

/// Plays the game's sounds and music through the framework's sound player, each behind its switch of the settings
/// screen: the preferences "Audio" and "Music", on unless set to 0.
class AudioMgr : public SingletonMono<AudioMgr> {
public:
    void PlaySound(const std::string& name);
    void PlayMusic(const std::string& name);
};
