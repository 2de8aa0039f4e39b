#pragma once

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

/// Plays one clip of its own, such as the music, and layers one-shot sounds over it.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool mute = false;
    bool loop = false;

    COMPONENT_FIELDS(Component, clip, volume, mute, loop)

    /// Starts the clip from where it stands: the beginning, unless it was paused.
    void Play();
    void Pause();
    void Stop();

    /// Starts the clip again from its beginning when it plays.
    void Rewind();

    /// True from `Play` until the clip has ended or is stopped; also while paused.
    bool IsPlaying() const;

    /// Plays a clip once over the source's own, at the source's volume.
    void PlayOneShot(const AudioClip& oneShot);

    /// Call after changing `volume`, `mute` or `loop` while the clip plays.
    void Apply();

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    int Channel();

    int channel = -1;
    bool isPlaying = false;
    bool isPaused = false;
};
