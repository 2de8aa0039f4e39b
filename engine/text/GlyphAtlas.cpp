/*
 * Packs coverage pictures onto shelves in a square texture page and remembers by key where each
 * one went. A picture goes on the lowest suitable shelf or on a new one beneath the last. When
 * neither has room, the page doubles its side up to the limit, and beyond that it is emptied. Both
 * replace the texture and raise the revision and the event, so texture coordinates must then be
 * fetched again.
 */
#include "engine/text/GlyphAtlas.h"

#include <stdexcept>

namespace {

/// Empty pixels between pictures, so that linear sampling at an edge never reads a neighbour.
constexpr int padding = 1;

/// A shelf is reused for a picture this much lower than it at most, to keep the waste small.
constexpr float tallestWaste = 1.4f;

std::shared_ptr<Texture> BlankPage(int side) {
    // Transparent white rather than transparent black, so that sampling between a glyph's edge and
    // the empty page does not darken the edge.
    std::vector<uint8_t> pixels(static_cast<size_t>(side) * side * 4, 255);
    for (size_t alpha = 3; alpha < pixels.size(); alpha += 4)
        pixels[alpha] = 0;
    return std::make_shared<Texture>(Vec2Int(side), std::move(pixels));
}

} // namespace

GlyphAtlas::GlyphAtlas(int firstSide, int largestSide)
    : page(BlankPage(firstSide)), side(firstSide), largestSide(largestSide) {}

const AtlasGlyph* GlyphAtlas::Find(const GlyphKey& key) const {
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second;
}

const AtlasGlyph& GlyphAtlas::Add(const GlyphKey& key, Vec2Int size, Vec2Int bearing, std::span<const uint8_t> coverage,
                                  int pitch) {
    AtlasGlyph glyph{.origin = Vec2Int(0), .size = size, .bearing = bearing};
    if (size.x > 0 && size.y > 0) {
        // Must precede the loop below, which would never end for a picture that an empty page of
        // the largest side cannot hold. With 4096 the limit is 4094 pixels.
        if (size.x + 2 * padding > largestSide || size.y + 2 * padding > largestSide)
            throw std::length_error("a glyph is larger than the glyph atlas");
        std::optional<Vec2Int> origin = Place(size);
        while (!origin) {
            MakeRoom();
            origin = Place(size);
        }
        glyph.origin = *origin;
        scratch.resize(static_cast<size_t>(size.x) * size.y * 4);
        for (int row = 0; row < size.y; ++row)
            for (int column = 0; column < size.x; ++column) {
                uint8_t* pixel = &scratch[(static_cast<size_t>(row) * size.x + column) * 4];
                pixel[0] = pixel[1] = pixel[2] = 255;
                // Source rows step by `pitch`, target rows by the width, so any padding in the
                // source is dropped.
                pixel[3] = coverage[static_cast<size_t>(row) * pitch + column];
            }
        page->Write(glyph.origin, size, scratch);
    }
    return entries.insert_or_assign(key, glyph).first->second;
}

Rect GlyphAtlas::UvOf(const AtlasGlyph& glyph) const {
    const float scale = 1.0f / static_cast<float>(side);
    // Page rows count from the top but v from the bottom: on a side of 512, a picture at row 1 and
    // 20 high starts at v = 1 - 21/512.
    return {glyph.origin.x * scale, 1 - (glyph.origin.y + glyph.size.y) * scale, glyph.size.x * scale,
            glyph.size.y * scale};
}

std::optional<Vec2Int> GlyphAtlas::Place(Vec2Int size) {
    const Vec2Int room = size + 2 * padding;
    Shelf* best = nullptr;
    // The lowest shelf that is high enough wins: room of 20 pixels accepts a shelf of 24 but not
    // one of 30.
    for (Shelf& shelf : shelves)
        if (shelf.height >= room.y && shelf.height <= room.y * tallestWaste && shelf.used + room.x <= side &&
            (!best || shelf.height < best->height))
            best = &shelf;
    if (!best) {
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        if (top + room.y > side || room.x > side)
            return std::nullopt;
        best = &shelves.emplace_back(Shelf{.top = top, .height = room.y});
    }
    const Vec2Int origin{best->used + padding, best->top + padding};
    best->used += room.x;
    return origin;
}

void GlyphAtlas::MakeRoom() {
    if (side < largestSide) {
        // The old pixels go to the top left corner, so stored origins and shelves stay valid, and
        // each shelf gains length on the right.
        const std::shared_ptr<Texture> old = std::exchange(page, BlankPage(side * 2));
        page->Write(Vec2Int(0), old->Size(), old->Pixels());
        side *= 2;
    } else {
        page = BlankPage(side);
        entries.clear();
        shelves.clear();
    }
    ++revision;
    changed.Invoke();
}
