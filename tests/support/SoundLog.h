#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Time.h"

#include <string>
#include <vector>

/// The one-shot sounds that the game plays while it lives, with the game time of each; a silent engine plays them
/// too. A sound is named by its address without the folder.
class SoundLog {
public:
    struct Sound {
        std::string name;
        double time = 0;
    };

    SoundLog() { Audio::Get().onOneShot.AddListener(heard); }
    ~SoundLog() { Audio::Get().onOneShot.RemoveListener(heard); }
    SoundLog(const SoundLog&) = delete;
    SoundLog& operator=(const SoundLog&) = delete;

    /// Every sound so far, in the order played.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        names.reserve(sounds.size());
        for (const Sound& sound : sounds)
            names.push_back(sound.name);
        return names;
    }

    /// The plays of one sound.
    std::vector<Sound> Of(const std::string& name) const {
        std::vector<Sound> found;
        for (const Sound& sound : sounds)
            if (sound.name == name)
                found.push_back(sound);
        return found;
    }

    void Clear() { sounds.clear(); }

private:
    void Hear(const AudioClip& clip) {
        sounds.push_back({clip.name.substr(clip.name.rfind('/') + 1), Time::Get().GameTime()});
    }

    std::vector<Sound> sounds;
    Action<const AudioClip&> heard = [this](const AudioClip& clip) { Hear(clip); };
};
