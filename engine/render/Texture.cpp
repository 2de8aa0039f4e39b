/*
 * Decodes pictures into RGBA pixels, tracks what changes in them and makes sprites from them. A
 * texture holds its pixels in memory or, when made by `OnDevice`, holds none and queues each write
 * instead. `Sprite::Load` joins the steps: it reads the file once, takes metadata from an SVG,
 * decodes the picture and places it in the atlas if one is running, or else lets the sprite keep
 * the picture's own texture.
 */
#include "engine/render/Texture.h"

#include "engine/base/Format.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteMetadata.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

// Takes over `decoded` and frees it. Null gives null, so a failed decode can be passed straight
// in.
std::shared_ptr<Texture> FromSurface(SDL_Surface* decoded) {
    if (!decoded)
        return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(decoded);
    if (!rgba)
        return nullptr;
    const Vec2Int size{rgba->w, rgba->h};
    std::vector<uint8_t> pixels(static_cast<size_t>(size.x) * size.y * 4);
    // Copies row by row because a surface may pad its rows: `pitch` can exceed the width times 4,
    // while the vector is tightly packed.
    for (int row = 0; row < size.y; ++row)
        std::memcpy(&pixels[static_cast<size_t>(row) * size.x * 4],
                    static_cast<uint8_t*>(rgba->pixels) + row * rgba->pitch, static_cast<size_t>(size.x) * 4);
    SDL_FreeSurface(rgba);
    return std::make_shared<Texture>(size, std::move(pixels));
}

/// Decodes the file's bytes; throws `AssetError` when they are not a picture.
std::shared_ptr<Texture> DecodeFile(const AssetFile& file, std::string_view bytes) {
    if (auto texture = Texture::Decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}))
        return texture;
    throw AssetError(Format("{0} is not a picture: {1}", file.name, IMG_GetError()));
}

} // namespace

std::shared_ptr<Texture> Texture::Load(const AssetFile& file) {
    return DecodeFile(file, file.Read());
}

std::shared_ptr<Texture> Texture::Decode(std::span<const uint8_t> bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the stream, also on failure. The stream only borrows `bytes`,
    // which need to last no longer than this call.
    return FromSurface(IMG_Load_RW(stream, 1));
}

Texture::Texture(Vec2Int size, std::vector<uint8_t> pixels) : size(size), pixels(std::move(pixels)) {
    // `this->` reaches the member, since the parameter of the same name has been moved from. A
    // short or empty buffer is filled up with zeros, which is transparent black, and a long one is
    // cut.
    this->pixels.resize(static_cast<size_t>(size.x) * size.y * 4);
}

Texture::~Texture() {
    // Only hands the handle over; the device deletes it when its next frame begins.
    if (deviceHandle && Renderer::IsRunning())
        Renderer::Get().DiscardTexture(deviceHandle);
}

std::shared_ptr<Texture> Texture::OnDevice(Vec2Int size) {
    // Made empty and sized afterwards, so that the constructor allocates nothing: a 2048x2048 page
    // would take 16 MiB.
    auto texture = std::make_shared<Texture>(Vec2Int(0), std::vector<uint8_t>());
    texture->size = size;
    texture->isOnDevice = true;
    return texture;
}

const std::vector<uint8_t>& Texture::Pixels() const {
    if (isOnDevice)
        throw std::logic_error(Format("the {0}x{1} texture is held by the renderer alone", size.x, size.y));
    return pixels;
}

void Texture::Write(Vec2Int origin, Vec2Int extent, std::span<const uint8_t> rgba) {
    // Checked before anything changes, so a write that throws leaves the texture as it was.
    const bool isInside = origin.x >= 0 && origin.y >= 0 && extent.x >= 0 && extent.y >= 0 &&
                          origin.x + extent.x <= size.x && origin.y + extent.y <= size.y;
    if (!isInside || rgba.size() < static_cast<size_t>(extent.x) * extent.y * 4)
        throw std::out_of_range(Format("cannot write {0}x{1} pixels at ({2}, {3}) from {4} bytes into a {5}x{6} "
                                       "texture",
                                       extent.x, extent.y, origin.x, origin.y, rgba.size(), size.x, size.y));
    // A queued write copies its bytes, so the caller's buffer may go at once.
    if (isOnDevice)
        pending.push_back(
            {{origin, extent}, {rgba.begin(), rgba.begin() + static_cast<ptrdiff_t>(extent.x) * extent.y * 4}});
    else
        for (int row = 0; row < extent.y; ++row)
            std::copy_n(rgba.begin() + static_cast<ptrdiff_t>(row) * extent.x * 4, extent.x * 4,
                        pixels.begin() + (static_cast<ptrdiff_t>(origin.y + row) * size.x + origin.x) * 4);
    ++revision;
    if (!changed) {
        changed = Region{origin, extent};
        return;
    }
    // Grows one box around all changes: 2x2 at (0, 0) and then 3x3 at (5, 1) give 8x4 at (0, 0),
    // including pixels that neither wrote.
    const Vec2Int low = glm::min(changed->origin, origin);
    const Vec2Int high = glm::max(changed->origin + changed->extent, origin + extent);
    changed = Region{low, high - low};
}

std::shared_ptr<Sprite> Sprite::Load(const AssetFile& file) {
    const std::string bytes = file.Read();
    // Reading the metadata and decoding can both throw, and both come before the atlas, which does
    // not take space back.
    const SpriteMetadata metadata =
        file.name.ends_with(".svg") ? SpriteMetadata::Read(file.name, bytes) : SpriteMetadata();
    std::shared_ptr<Texture> picture = DecodeFile(file, bytes);
    auto sprite = SpriteAtlas::IsRunning() ? SpriteAtlas::Get().Add(picture) : Of(std::move(picture));
    // Drops the last extension only, so "a.b.png" becomes "a.b"; a name without a dot is kept
    // whole.
    sprite->name = file.name.substr(0, file.name.rfind('.'));
    sprite->border = metadata.border;
    sprite->pixelsPerUnit = metadata.pixelsPerUnit.value_or(sprite->pixelsPerUnit);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Of(std::shared_ptr<Texture> texture) {
    auto sprite = std::make_shared<Sprite>();
    // Read before `texture` is moved from below.
    sprite->size = texture->Size();
    sprite->uv = {0, 0, 1, 1};
    sprite->texture = std::move(texture);
    return sprite;
}
