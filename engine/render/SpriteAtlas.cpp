#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <optional>

namespace {

/// The place of a pixel next to (x, y) that is not fully transparent; none when there is no such pixel.
std::optional<size_t> OpaqueNeighbour(const std::vector<uint8_t>& pixels, Vec2Int size, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            const size_t place = (static_cast<size_t>(ny) * size.x + nx) * 4;
            if (nx >= 0 && ny >= 0 && nx < size.x && ny < size.y && pixels[place + 3] != 0)
                return place;
        }
    }
    return std::nullopt;
}

/// Gives each fully transparent pixel the colour of an opaque neighbour, keeping it transparent, so that linear
/// sampling along an outline does not draw in the black of empty pixels.
void BleedIntoTransparency(std::vector<uint8_t>& pixels, Vec2Int size) {
    const std::vector<uint8_t> source = pixels;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const size_t place = (static_cast<size_t>(y) * size.x + x) * 4;
            if (source[place + 3] != 0)
                continue;
            if (const std::optional<size_t> neighbour = OpaqueNeighbour(source, size, x, y))
                std::copy_n(&source[*neighbour], 3, &pixels[place]);
        }
    }
}

/// The picture with its margin: the pixels beyond each edge repeat the edge's pixels.
std::vector<uint8_t> Extrude(const Texture& picture, Vec2Int block) {
    const Vec2Int size = picture.Size();
    const std::vector<uint8_t>& source = picture.Pixels();
    std::vector<uint8_t> pixels(static_cast<size_t>(block.x) * block.y * 4);
    for (int y = 0; y < block.y; ++y) {
        const int sourceY = std::clamp(y - SpriteAtlas::margin, 0, size.y - 1);
        for (int x = 0; x < block.x; ++x) {
            const int sourceX = std::clamp(x - SpriteAtlas::margin, 0, size.x - 1);
            std::copy_n(&source[(static_cast<size_t>(sourceY) * size.x + sourceX) * 4], 4,
                        &pixels[(static_cast<size_t>(y) * block.x + x) * 4]);
        }
    }
    BleedIntoTransparency(pixels, block);
    return pixels;
}

} // namespace

std::shared_ptr<Sprite> SpriteAtlas::Add(const std::shared_ptr<Texture>& picture) {
    const Vec2Int size = picture->Size();
    const Vec2Int block = size + 2 * margin;
    if (size.x <= 0 || size.y <= 0 || block.x > pageSize || block.y > pageSize)
        return Sprite::Of(picture);
    const auto [page, corner] = Reserve(block);
    page->texture->Write(corner, block, Extrude(*picture, block));
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = page->texture;
    sprite->size = size;
    // Page rows count from the top, and the region's y from the bottom.
    const Vec2 min(corner.x + margin, pageSize - (corner.y + margin + size.y));
    sprite->uv = {min.x / pageSize, min.y / pageSize, static_cast<float>(size.x) / pageSize,
                  static_cast<float>(size.y) / pageSize};
    return sprite;
}

std::pair<SpriteAtlas::Page*, Vec2Int> SpriteAtlas::Reserve(Vec2Int block) {
    auto page = std::ranges::find_if(pages, [&](const Page& candidate) { return Fits(candidate, block); });
    if (page == pages.end()) {
        pages.push_back({Texture::OnDevice(Vec2Int(pageSize))});
        page = pages.end() - 1;
    }
    if (page->cursor + block.x > pageSize) {
        page->shelfTop += page->shelfHeight;
        page->shelfHeight = 0;
        page->cursor = 0;
    }
    const Vec2Int corner(page->cursor, page->shelfTop);
    page->cursor += block.x;
    page->shelfHeight = std::max(page->shelfHeight, block.y);
    return {&*page, corner};
}

/// On the current shelf, or on a new shelf below it.
bool SpriteAtlas::Fits(const Page& page, Vec2Int block) {
    if (page.cursor + block.x <= pageSize && page.shelfTop + std::max(page.shelfHeight, block.y) <= pageSize)
        return true;
    return page.shelfTop + page.shelfHeight + block.y <= pageSize;
}
