/*
 * Plays sounds through one audio source, kept in step with `config`, and caches clips by name. The
 * calls that take a name pass their work as a callback to `GetAudioClip`, which runs it at once
 * for a cached clip, or from `OnClipLoaded` after a load. The setters change `config` and the
 * source together and then save, while `SetConfig` only applies.
 */
#include "framework/core/SoundPlayer.h"

#include "engine/base/Log.h"
#include "framework/core/LocalStore.h"
#include "framework/core/VintaroHelper.h"

REGISTER_COMPONENT(SoundPlayer);

void SoundPlayer::Init() {
    SingletonMono::Init();
    audio = Object().GetComponent<AudioSource>();
    // A source already on the object is reused; one is added only when there is none.
    if (!audio)
        audio = Object().AddComponent<AudioSource>();
    LoadConfig();
    SetConfig(config);
}

void SoundPlayer::UnInit() {
    SingletonMono::UnInit();
    // The map names the clips to release, so it is emptied only afterwards.
    for (const auto& [name, clip] : clipDic)
        VintaroHelper::Instance().Release(clip);
    clipDic.clear();
}

void SoundPlayer::LoadConfig() {
    const std::string key(storeKey);
    if (!LocalStore::Instance().IsHasKey(key)) {
        SetdefultConfig();
        return;
    }
    try {
        config = LocalStore::Instance().GetAnyData<SoundConfig>(key);
        Log::Info("config :{0}", ToJson(config).ToString());
    } catch (const JsonError& error) {
        Log::Warning("The stored sound settings cannot be read, so the defaults apply: {0}", error.what());
        // Nothing is written here, so the unreadable entry stays stored until a setter saves over
        // it.
        SetdefultConfig();
    }
}

void SoundPlayer::SetConfig(const SoundConfig& newConfig) {
    config = newConfig;
    audio->volume = config.volume;
    audio->mute = config.mute;
    audio->loop = config.loop;
    audio->SetEnabled(config.enabled);
    audio->Apply();
}

void SoundPlayer::SetLoop(bool isLoop) {
    // Assigns right to left: `config` takes the value first, then the source.
    audio->loop = config.loop = isLoop;
    audio->Apply();
    Save();
}

void SoundPlayer::SetMute(bool isMute) {
    audio->mute = config.mute = isMute;
    audio->Apply();
    Save();
}

void SoundPlayer::SetVolume(float volume) {
    audio->volume = config.volume = volume;
    audio->Apply();
    Save();
}

void SoundPlayer::SetEnabled(bool isEnabled) {
    audio->SetEnabled(config.enabled = isEnabled);
    Save();
}

void SoundPlayer::Save() {
    // Writes the whole struct, so the first setter used also stores the current values of the
    // other settings.
    LocalStore::Instance().SetAnyData(std::string(storeKey), config);
}

void SoundPlayer::Play(bool isRestart) {
    // A paused clip counts as not playing, so it gets past this check and can be resumed or
    // restarted below.
    if (isPlaying())
        return;
    if (isRestart)
        audio->Stop();
    isPaused = false;
    audio->Play();
}

void SoundPlayer::Pause() {
    if (!isPlaying())
        return;
    audio->Pause();
    isPaused = true;
}

void SoundPlayer::Stop() {
    if (!isPlaying())
        return;
    audio->Stop();
    audio->clip = nullptr;
}

bool SoundPlayer::isPlaying() const {
    return !isPaused && audio->IsPlaying();
}

void SoundPlayer::PlaySound(const std::string& name, bool isRestart) {
    // The callback may run after this call has returned, so it holds its own copy of `isRestart`.
    GetAudioClip(name, Weak([this, isRestart](const std::shared_ptr<AudioClip>& clip) {
                     if (isRestart)
                         audio->Rewind();
                     audio->PlayOneShot(*clip);
                 }));
}

// Putting a clip on the source starts it from its beginning, so a restart is what happens in any case.
void SoundPlayer::PlayMusic(const std::string& name, bool /*isRestart*/) {
    GetAudioClip(name, Weak([this](const std::shared_ptr<AudioClip>& clip) {
                     audio->Stop();
                     // Left set by an earlier pause, the flag would make `isPlaying` report false
                     // for the new music, and `Pause` and `Stop` would then ignore it.
                     isPaused = false;
                     audio->clip = clip;
                     audio->Play();
                 }));
}

void SoundPlayer::SetAudioClip(const std::string& name) {
    GetAudioClip(name, Weak([this](const std::shared_ptr<AudioClip>& clip) {
                     // The source plays only its own clip, so a new one ends what played before.
                     if (clip != audio->clip)
                         audio->Stop();
                     isPaused = false;
                     audio->clip = clip;
                 }));
}

void SoundPlayer::GetAudioClip(const std::string& name, Action<const std::shared_ptr<AudioClip>&> onComplate) {
    if (const auto cached = clipDic.find(name); cached != clipDic.end()) {
        // For a cached clip the callback finishes before this method returns; callers cannot count
        // on it running later.
        onComplate(cached->second);
        return;
    }
    VintaroHelper::Instance().LoadAssetAsync<AudioClip>(
        name,
        Weak([this, name, onComplate](std::shared_ptr<AudioClip> clip) { OnClipLoaded(name, clip, onComplate); }));
}

void SoundPlayer::OnClipLoaded(const std::string& name, const std::shared_ptr<AudioClip>& clip,
                               const Action<const std::shared_ptr<AudioClip>&>& onComplate) {
    // Stored before the callback runs, so a request for the same name from inside it is served
    // from the cache.
    clipDic[name] = clip;
    onComplate(clip);
}
