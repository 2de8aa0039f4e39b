/*
 * Turns a sound file into a mixer chunk that the clip owns, or into a clip without a chunk when no
 * device is open.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Audio.h"
#include "engine/base/Format.h"

#include <SDL_mixer.h>

std::shared_ptr<AudioClip> AudioClip::Load(const AssetFile& file) {
    const std::string name = file.name.substr(0, file.name.rfind('.'));
    if (!Audio::IsRunning() || !Audio::Get().HasDevice())
        return std::make_shared<AudioClip>(name, nullptr);
    const std::string bytes = file.Read();
    // The bytes need to last only for this call, which decodes them into the chunk's own memory;
    // the 1 closes the stream.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk)
        throw AssetError(Format("{0} is not a sound: {1}", file.name, Mix_GetError()));
    return std::make_shared<AudioClip>(name, chunk);
}

AudioClip::~AudioClip() {
    if (chunk && Audio::IsRunning())
        Mix_FreeChunk(chunk);
}
