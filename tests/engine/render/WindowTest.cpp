/*
 * Checks how a fixed picture is fitted into an area of another shape, and that opening a window
 * without a display fails with a readable message.
 */
#include "engine/assets/AssetIndex.h"
#include "engine/device/Letterbox.h"
#include "tests/support/EngineTest.h"

#include <cstdlib>

TEST(LetterboxTest, FitsThePictureWholeAndCentred) {
    struct Case {
        Vec2 area;
        Vec2 offset;
        float scale;
    };
    // The smaller ratio sets the scale and the spare room is halved: 1500 by 812 allows 2 across
    // but 0.5 down, so the picture is 375 wide and starts at (1500 - 375) / 2 = 562.5.
    for (const Case& scenario : std::vector<Case>{
             {{750, 1624}, {0, 0}, 1},
             {{1000, 1624}, {125, 0}, 1},
             {{375, 1000}, {0, 94}, 0.5f},
             {{1500, 812}, {562.5f, 0}, 0.5f},
         }) {
        const Letterbox box = Letterbox::Fit({750, 1624}, scenario.area);
        EXPECT_EQ(box.offset, scenario.offset) << scenario.area.x << 'x' << scenario.area.y;
        EXPECT_EQ(box.scale, scenario.scale);
    }
    EXPECT_EQ(Letterbox::Fit({750, 1624}, {1500, 812}).ToPicture({562.5f + 75, 406}), Vec2(150, 812));
}

TEST(WindowTest, WithoutADisplayAWindowIsOneClearError) {
    // Both variables must go, since either one could name a display.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    LogWatch log;
    TemporaryFolder folder;
    const EngineOptions options{.dataFolder = folder / "data",
                                .assetFolders = InstalledAssetFolders(),
                                .steppedFrom = 0,
                                .graphics = GraphicsMode::Window};
    EXPECT_THAT([&] { Engine engine(options); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(
                    "no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set")));
}
