#pragma once

#include "engine/assets/AssetIndex.h"
#include "engine/base/Math.h"

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// An RGBA picture with straight alpha, held on the CPU and uploaded by the renderer when it changes. Sprites
/// share atlas pages; a downloaded picture, the glyph atlas or a screen capture is a texture of its own.
///
/// A texture made by `OnDevice` holds no picture on the CPU: each write is kept only until the renderer has sent
/// it, and what was never written is left unspecified. Atlas pages are made so, since nothing reads them back, each
/// would otherwise take its size twice over, and a sprite's margin keeps sampling off the unwritten parts.
class Texture {
public:
    static constexpr std::string_view extensions = ".png .svg .jpg";

    /// Throws `AssetError` when the file is not a picture.
    static std::shared_ptr<Texture> Load(const AssetFile& file);

    /// Decodes PNG or JPEG bytes; none when they are not a picture.
    static std::shared_ptr<Texture> Decode(std::span<const uint8_t> bytes);

    Texture(Vec2Int size, std::vector<uint8_t> pixels);

    /// A texture whose picture lives in the renderer's copy alone.
    static std::shared_ptr<Texture> OnDevice(Vec2Int size);

    /// Gives the renderer's copy back.
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Vec2Int Size() const { return size; }

    /// Four bytes a pixel, rows from the top. Throws `std::logic_error` for a texture made by `OnDevice`.
    const std::vector<uint8_t>& Pixels() const;

    bool IsOnDevice() const { return isOnDevice; }

    /// Replaces a part of the picture, `rgba` holding its rows from the top; the renderer uploads it before the
    /// next draw. Throws `std::out_of_range`, changing nothing, when the part is not inside the picture or `rgba`
    /// is too short for it.
    void Write(Vec2Int origin, Vec2Int extent, std::span<const uint8_t> rgba);

    /// Changes with every write; for the renderer's upload.
    unsigned Revision() const { return revision; }

    /// A part of the picture, in pixels from the top left.
    struct Region {
        Vec2Int origin{0};
        Vec2Int extent{0};
    };

    /// What the writes since the renderer's last upload have covered; none after an upload. The renderer sends
    /// only this part of a picture that it holds already, since a whole atlas page costs far more to send than
    /// the sprite or glyph just added to it.
    const std::optional<Region>& Changed() const { return changed; }

    /// A write to a texture made by `OnDevice` that the renderer has yet to send: the part and its rows from the
    /// top.
    struct Piece {
        Region region;
        std::vector<uint8_t> rgba;
    };

    /// In the order written; always empty for a texture held on the CPU.
    const std::vector<Piece>& Pending() const { return pending; }

    /// For the renderer, once its copy is up to date; the pending pieces go.
    void MarkUploaded() const {
        uploadedRevision = revision;
        changed.reset();
        std::vector<Piece>().swap(pending);
    }

    /// The renderer's handle, 0 until it has been uploaded. The renderer keeps these up to date, also through a
    /// texture that the drawable holds as constant.
    mutable unsigned deviceHandle = 0;

    /// The revision that the renderer's copy has; 0 for none.
    mutable unsigned uploadedRevision = 0;

    /// Nearest-neighbour sampling instead of linear.
    bool isPixelated = false;

private:
    Vec2Int size;
    std::vector<uint8_t> pixels;
    unsigned revision = 1;
    mutable std::optional<Region> changed;
    mutable std::vector<Piece> pending;
    bool isOnDevice = false;
};

/// A picture as the game uses it: a region of a texture, usually a shared atlas page. "Art/Icon/x.png" may be
/// served by x.svg. A sprite named "x.svg" may carry its nine-slice border as the root's `data-border="l b r t"`
/// attribute, in pixels, and its pixels per world unit as `data-ppu`.
class Sprite {
public:
    static constexpr std::string_view extensions = Texture::extensions;

    /// Throws `AssetError`.
    static std::shared_ptr<Sprite> Load(const AssetFile& file);

    /// The whole of a texture of its own.
    static std::shared_ptr<Sprite> Of(std::shared_ptr<Texture> texture);

    std::string name;
    std::shared_ptr<Texture> texture;

    /// The region in the texture, 0 to 1, y up from the bottom.
    Rect uv;

    /// In pixels of the source picture.
    Vec2 size{0};

    /// Left, bottom, right and top, in pixels; all 0 for a sprite that is not nine-sliced.
    Vec4 border{0};

    /// The number of pixels in one world unit, for sprites drawn on the board.
    float pixelsPerUnit = 100;
};
