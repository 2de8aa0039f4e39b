#pragma once

#include "engine/base/Service.h"
#include "engine/render/Texture.h"

#include <memory>
#include <vector>

/// Packs the sprites loaded from assets into shared RGBA pages, so that sprites of one page draw in one call.
/// Each picture gets a margin filled with copies of its edge pixels, so that linear sampling at its edge does not
/// take in a neighbour. Space is not given back when a sprite is released.
class SpriteAtlas : public Service<SpriteAtlas> {
public:
    static constexpr int pageSize = 2048;

    /// Pixels around each picture in a page.
    static constexpr int margin = 2;

    SpriteAtlas() = default;

    /// A sprite of the whole picture, placed in a page; a picture too large for a page keeps a texture of its own.
    std::shared_ptr<Sprite> Add(const std::shared_ptr<Texture>& picture);

    int PageCount() const { return static_cast<int>(pages.size()); }

private:
    struct Page {
        std::shared_ptr<Texture> texture;
        int shelfTop = 0;
        int shelfHeight = 0;
        int cursor = 0;
    };

    /// A page with a free block of the size, and the block's top-left corner in it.
    std::pair<Page*, Vec2Int> Reserve(Vec2Int block);
    static bool Fits(const Page& page, Vec2Int block);

    std::vector<Page> pages;
};
