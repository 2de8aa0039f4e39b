#include "engine/Engine.h"
#include "engine/assets/AssetIndex.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A second engine in the same process, as after a relaunch, must clean up what its run set up again.
TEST(EngineShutdownTest, OneTimeActionsRunOnceAndEveryShutdownActionsAfterThemAtEachShutdown) {
    TemporaryFolder folder;
    const EngineOptions options{
        .dataFolder = folder / "data", .assetFolders = InstalledAssetFolders(), .steppedFrom = 0};
    // The every-shutdown action outlives this test, since nothing removes it, so what it writes to must too.
    const auto ran = std::make_shared<std::vector<std::string>>();
    Engine::AtEveryShutdown([ran] { ran->emplace_back("every"); });
    {
        Engine engine(options);
        Engine::AtShutdown([ran] { ran->emplace_back("once"); });
    }
    { Engine engine(options); }
    EXPECT_EQ(*ran, (std::vector<std::string>{"once", "every", "every"}));
}
