#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/core/SingletonMono.h"
#include "framework/core/SoundConfig.h"

#include <map>
#include <string>

/// The one audio player: music and one-shot sounds by asset address, through a single audio source on its own
/// object. Its settings live under the preferences key "sound"; each setter writes them at once. A clip is
/// loaded on its first use, so its first play waits for the load, and stays cached for the process. Main thread
/// only.
class SoundPlayer : public SingletonMono<SoundPlayer> {
public:
    static constexpr std::string_view storeKey = "sound";

    /// Takes the audio source, then applies the stored settings, or the defaults when none are stored or they
    /// cannot be read; the defaults are not written.
    void Init() override;

    /// Releases every cached clip to the asset system.
    void UnInit() override;

    void SetdefultConfig() { config = SoundConfig(); }

    /// Makes these the settings and applies them to the source; writes nothing.
    void SetConfig(const SoundConfig& config);

    void SetLoop(bool isLoop);
    void SetMute(bool isMute);

    /// From 0 to 1.
    void SetVolume(float volume);
    void SetEnabled(bool isEnabled);

    /// When nothing plays, plays the source's clip: from its start with `isRestart`, else from where it was
    /// paused.
    void Play(bool isRestart);
    void Pause();

    /// When something plays: stops it and takes the clip off the source.
    void Stop();

    /// False while paused.
    bool isPlaying() const;

    /// Plays the clip once over whatever plays; `isRestart` first rewinds the source's own clip.
    void PlaySound(const std::string& name, bool isRestart);

    /// Makes the clip the source's and plays it, from its start; it repeats while `loop` is set.
    void PlayMusic(const std::string& name, bool isRestart);

    /// Makes the clip the source's without playing it.
    void SetAudioClip(const std::string& name);

    /// Calls `onComplate` with the clip: at once when it is cached, else once it has loaded. A failed load, or a
    /// second request while the address is still loading, calls nothing.
    void GetAudioClip(const std::string& name, Action<const std::shared_ptr<AudioClip>&> onComplate);

    Ref<AudioSource> audio;
    std::map<std::string, std::shared_ptr<AudioClip>> clipDic;
    SoundConfig config;

private:
    void LoadConfig();
    void Save();
    void OnClipLoaded(const std::string& name, const std::shared_ptr<AudioClip>& clip,
                      const Action<const std::shared_ptr<AudioClip>&>& onComplate);

    /// The source counts a paused clip as playing; the player does not.
    bool isPaused = false;
};
