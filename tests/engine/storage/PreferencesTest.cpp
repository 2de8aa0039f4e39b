/*
 * Checks that preferences survive being written and read again, that damaged or half-written files
 * cost no data, and when the engine saves by itself. Most tests write with one Preferences object
 * and read with a fresh one on the same folder, so a value can only arrive through the file. The
 * last test lets a whole engine do the saving.
 */
#include "engine/storage/Preferences.h"

#include "engine/Engine.h"
#include "engine/assets/AssetIndex.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

namespace {

class PreferencesTest : public testing::Test {
protected:
    std::string FilePath() const { return folder / Preferences::fileName; }

    LogWatch log;
    TemporaryFolder folder;
};

TEST_F(PreferencesTest, KeepsTextsAndNumbersAcrossRuns) {
    {
        Preferences preferences(folder.Path());
        preferences.SetString("GLOBEDATA", R"({"level":3})");
        preferences.SetString("sound", "12");
        preferences.SetInt("Music", 0);
        preferences.SetInt("gone", 5);
        preferences.DeleteKey("gone");
        preferences.Save();
    }
    struct stat status {};
    ASSERT_EQ(stat(FilePath().c_str(), &status), 0);
    // Only the owner may read and write the file.
    EXPECT_EQ(status.st_mode & 0777, 0600);

    const Preferences again(folder.Path());
    EXPECT_EQ(again.GetString("GLOBEDATA"), R"({"level":3})");
    EXPECT_EQ(again.GetString("sound"), "12");
    EXPECT_EQ(again.GetInt("sound", -1), -1) << "a text is no number, however it reads";
    EXPECT_TRUE(again.HasKey("Music"));
    // A stored 0 must not be mistaken for a missing value, which would give the default 7.
    EXPECT_EQ(again.GetInt("Music", 7), 0);
    EXPECT_EQ(again.GetString("Music", "none"), "none");
    EXPECT_FALSE(again.HasKey("gone"));
}

TEST_F(PreferencesTest, SetsADamagedFileAsideAndStartsWithDefaults) {
    // In turn: text cut off before its closing brace, a list where an object belongs, a value that
    // is a list, and a number that is not whole.
    const std::string damaged[] = {"{\"sound\": 1", "[1, 2]", R"({"sound": [1]})", R"({"sound": 1.5})"};
    for (size_t i = 0; i < std::size(damaged); ++i) {
        SCOPED_TRACE(damaged[i]);
        folder.Write(std::string(Preferences::fileName), damaged[i]);
        Preferences preferences(folder.Path());
        EXPECT_FALSE(preferences.HasKey("sound"));
        // The log is shared by all rounds, so the count grows by one in each.
        EXPECT_EQ(log.Count("damaged"), static_cast<int>(i + 1));
        // The first file set aside has no number and the second gets 2, so the names run .damaged,
        // .damaged-2, .damaged-3, .damaged-4.
        const std::string aside = FilePath() + (i == 0 ? ".damaged" : Format(".damaged-{0}", i + 1));
        EXPECT_EQ(ReadFile(aside), damaged[i]) << "an earlier damaged file must not be overwritten";

        preferences.SetInt("sound", 1);
        preferences.Save();
        EXPECT_EQ(Preferences(folder.Path()).GetInt("sound"), 1);
        std::filesystem::remove(FilePath());
    }
}

TEST_F(PreferencesTest, AnInterruptedSaveLeavesTheOldFile) {
    {
        Preferences preferences(folder.Path());
        preferences.SetString("AdData", "old");
        preferences.Save();
    }
    // A save that was killed half-way leaves its unfinished file beside the old one.
    folder.Write(std::string(Preferences::fileName) + ".new", "{\"AdData\": \"ne");
    Preferences preferences(folder.Path());
    EXPECT_EQ(preferences.GetString("AdData"), "old");

    preferences.SetString("AdData", "new");
    preferences.Save();
    EXPECT_EQ(Preferences(folder.Path()).GetString("AdData"), "new");
    // The next save must cope with the leftover and leave none of its own behind.
    EXPECT_FALSE(std::filesystem::exists(FilePath() + ".new"));
    EXPECT_EQ(log.Count("damaged"), 0);
}

TEST_F(PreferencesTest, TheEngineSavesOnPauseAndAtQuit) {
    const EngineOptions options{
        .dataFolder = folder / "data", .assetFolders = InstalledAssetFolders(), .steppedFrom = 0};
    const auto saved = [&] {
        // A file that cannot be read counts as an empty object, so a missing save fails the
        // comparison below rather than the parsing.
        return Json::Parse(ReadFile(options.dataFolder + "/" + std::string(Preferences::fileName)).value_or("{}"));
    };
    {
        Engine engine(options);
        Preferences::Get().SetInt("sound", 1);
        engine.SetPaused(true);
        // Read while the engine still runs, so the pause must have written the file, not the
        // shutdown.
        EXPECT_EQ(saved()["sound"].AsInt(), 1);
        engine.SetPaused(false);
        // Set after the pause has ended, so writing it is left to the engine's destruction at the
        // end of this block.
        Preferences::Get().SetInt("sound", 2);
    }
    EXPECT_EQ(saved()["sound"].AsInt(), 2);
}

} // namespace
