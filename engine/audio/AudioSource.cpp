/*
 * Keeps the play state in two flags that hold with or without a mixer channel, so a silent source
 * still answers as if it played. A channel is claimed at the first `Play`, kept through `Stop` and
 * disabling, and given back on destruction.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

#include <SDL_mixer.h>

#include <cmath>

REGISTER_COMPONENT(AudioSource);

void AudioSource::Play() {
    if (!clip)
        return;
    if (isPaused && isPlaying) {
        isPaused = false;
        if (Channel() >= 0)
            Mix_Resume(channel);
        return;
    }
    isPlaying = true;
    isPaused = false;
    if (Channel() >= 0 && clip->Chunk()) {
        Mix_PlayChannel(channel, clip->Chunk(), loop ? -1 : 0);
        // A channel keeps the volume of its last user, so this source's own must be set again.
        Apply();
    }
}

void AudioSource::Pause() {
    if (!isPlaying || isPaused)
        return;
    isPaused = true;
    if (channel >= 0)
        Mix_Pause(channel);
}

void AudioSource::Stop() {
    isPlaying = isPaused = false;
    if (channel >= 0)
        Mix_HaltChannel(channel);
}

void AudioSource::Rewind() {
    // With `isPaused` false, `Play` skips its resume branch and starts the clip from the beginning
    // on the same channel.
    if (isPlaying && !isPaused)
        Play();
}

bool AudioSource::IsPlaying() const {
    // Without a device there is no end to wait for: a silent clip plays until it is stopped.
    if (isPlaying && !isPaused && channel >= 0 && clip && clip->Chunk())
        return Mix_Playing(channel) != 0;
    return isPlaying;
}

void AudioSource::PlayOneShot(const AudioClip& oneShot) {
    if (!mute)
        Audio::Get().PlayOneShot(oneShot, volume);
}

void AudioSource::Apply() {
    if (channel >= 0)
        Mix_Volume(channel, static_cast<int>(std::lround((mute ? 0 : Clamp01(volume)) * MIX_MAX_VOLUME)));
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    // The exchange leaves -1 behind, so the source cannot touch a channel that by then may belong
    // to another.
    Audio::Get().ReleaseChannel(std::exchange(channel, -1));
}

// Claims on demand; after a -1 the next call tries again.
int AudioSource::Channel() {
    if (channel < 0)
        channel = Audio::Get().ClaimChannel();
    return channel;
}
