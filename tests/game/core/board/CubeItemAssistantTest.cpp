#include "game/core/board/CubeItemAssistant.h"

#include "engine/Engine.h"
#include "engine/assets/AssetIndex.h"
#include "game/core/GameDataManager.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

/// Puts a tile-kind table with one row in use for each kind into the game's data.
void SetTable(const std::vector<std::string>& kinds) {
    auto table = std::make_shared<ClearConfigData>();
    for (const std::string& kind : kinds)
        table->data.ClearConfig.push_back({.is_use = 1, .spirit_name = kind});
    GameDataManager::Instance().configDic["ClearConfig"] = table;
}

} // namespace

// A table that a failed load left empty must not keep the board without kinds once a good table arrives, in this
// run or in a later run of the engine in the same process.
TEST(CubeItemAssistantTest, AnEmptyTableIsReadAgainAndEachRunOfTheEngineReadsItsOwnTable) {
    TemporaryFolder folder;
    const EngineOptions options{
        .dataFolder = folder / "data", .assetFolders = InstalledAssetFolders(), .steppedFrom = 0};
    {
        Engine engine(options);
        SetTable({});
        EXPECT_TRUE(CubeItemAssistant::ReadConfig().empty());
        SetTable({"fox"});
        EXPECT_EQ(CubeItemAssistant::ReadConfig(), std::vector<std::string>{"Art/CubeItemSprites/fox.png"});
    }
    Engine engine(options);
    SetTable({"whale"});
    EXPECT_EQ(CubeItemAssistant::ReadConfig(), std::vector<std::string>{"Art/CubeItemSprites/whale.png"});
}
