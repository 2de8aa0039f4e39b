#pragma once

#include "engine/assets/AssetIndex.h"

#include <memory>
#include <string>

struct Mix_Chunk;

/// A decoded sound. Where there is no sound device, clips still load and play as silence.
class AudioClip {
public:
    static constexpr std::string_view extensions = ".wav .ogg";

    /// Throws `AssetError` when the device is open and the file is not a sound.
    static std::shared_ptr<AudioClip> Load(const AssetFile& file);

    AudioClip(std::string name, Mix_Chunk* chunk) : name(std::move(name)), chunk(chunk) {}
    AudioClip(const AudioClip&) = delete;
    ~AudioClip();

    std::string name;

    /// Null for a silent clip.
    Mix_Chunk* Chunk() const { return chunk; }

private:
    Mix_Chunk* chunk;
};
