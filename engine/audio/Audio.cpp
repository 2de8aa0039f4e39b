/*
 * Opens the mixer and shares its 16 channels between sources, which claim one and keep it, and
 * one-shots, which borrow one that is idle and unclaimed. The claims are one flag per channel.
 * Without a device that list stays empty, so claiming gives -1 and releasing ignores every number.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int channelCount = 16;

// Clamps first, then rounds to the mixer's integer scale: 0.5 becomes 64 of 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
}

} // namespace

Audio::Audio(bool isSilent) {
    if (isSilent)
        return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Info("No sound device, so the game is silent: {0}", SDL_GetError());
        // Opening the mixer can fail after the subsystem has started, which this undoes.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    hasDevice = true;
    Mix_AllocateChannels(channelCount);
    claimed.assign(channelCount, false);
}

Audio::~Audio() {
    if (!hasDevice)
        return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int Audio::ClaimChannel() {
    const auto free = std::ranges::find(claimed, false);
    if (free == claimed.end())
        return -1;
    *free = true;
    return static_cast<int>(free - claimed.begin());
}

void Audio::ReleaseChannel(int channel) {
    if (channel < 0 || channel >= static_cast<int>(claimed.size()))
        return;
    // Without the halt a looping sound would play on, and `PlayOneShot` would pass over the
    // channel as busy.
    Mix_HaltChannel(channel);
    claimed[channel] = false;
}

void Audio::PlayOneShot(const AudioClip& clip, float volume) {
    onOneShot.Invoke(clip);
    if (!hasDevice || !clip.Chunk())
        return;
    // When no unclaimed channel is idle, the sound is dropped rather than queued.
    for (int channel = 0; channel < channelCount; ++channel) {
        if (!claimed[channel] && !Mix_Playing(channel)) {
            Mix_Volume(channel, MixerVolume(volume));
            Mix_PlayChannel(channel, clip.Chunk(), 0);
            return;
        }
    }
}

void Audio::SetPaused(bool isPaused) {
    if (hasDevice)
        isPaused ? Mix_Pause(-1) : Mix_Resume(-1);
}
