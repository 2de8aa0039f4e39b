/*
 * Checks that a texture takes a write that fits and rejects a bad one without touching pixels or
 * revision.
 */
#include "engine/render/Texture.h"

#include <gmock/gmock.h>

TEST(TextureTest, AWriteOutsideThePictureIsRefusedAndChangesNothing) {
    Texture texture({4, 2}, {});
    const std::vector<uint8_t> white(4 * 4, 255);
    texture.Write({2, 1}, {2, 1}, white);
    EXPECT_EQ(texture.Pixels()[(1 * 4 + 3) * 4], 255);
    EXPECT_EQ(texture.Pixels()[(1 * 4 + 1) * 4], 0);

    const unsigned revision = texture.Revision();
    const std::vector<uint8_t> before = texture.Pixels();
    struct Case {
        Vec2Int origin, extent;
        size_t bytes;
    };
    // In turn: columns 3 and 4 of a picture 4 wide, a negative row, and 12 bytes where 2 by 2
    // pixels need 16.
    for (const Case& bad : std::vector<Case>{{{3, 0}, {2, 1}, 8}, {{0, -1}, {1, 1}, 4}, {{0, 0}, {2, 2}, 12}}) {
        EXPECT_THROW(texture.Write(bad.origin, bad.extent, std::span(white).first(bad.bytes)), std::out_of_range);
    }
    EXPECT_EQ(texture.Pixels(), before);
    EXPECT_EQ(texture.Revision(), revision);
}
