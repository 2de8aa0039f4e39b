#pragma once

#include "engine/base/Event.h"
#include "engine/base/Service.h"

#include <vector>

class AudioSource;

/// The sound device, opened at start when there is one. Without one, or on a stepped engine, everything plays
/// as silence, so the game never needs to ask.
class Audio : public Service<Audio> {
public:
    /// `isSilent` keeps the device closed, as tests and the driver want.
    explicit Audio(bool isSilent);
    ~Audio();

    bool HasDevice() const { return hasDevice; }

    /// A mixer channel for a source's own clip; -1 without a device or when all are taken.
    int ClaimChannel();
    void ReleaseChannel(int channel);

    /// Plays a clip once on any free channel that no source owns, at a volume of 0 to 1.
    void PlayOneShot(const class AudioClip& clip, float volume);

    /// Hears every clip that `PlayOneShot` is given, also where there is no device, so that a silent run can
    /// still tell which sounds it made and when.
    Event<const AudioClip&> onOneShot;

    /// Holds and resumes everything that plays, for the application's pause.
    void SetPaused(bool isPaused);

private:
    bool hasDevice = false;
    std::vector<bool> claimed;
};
