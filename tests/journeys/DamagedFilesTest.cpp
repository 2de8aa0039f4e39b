/*
 * Damages the bytes of files that the game reads and expects each reader to load them anyway or to
 * fail in its own orderly way. One table of three kinds of damage serves three tests: the
 * preferences of a whole game run, the settings file and the installed templates. Each test seeds
 * its own generator with a fixed number, so a run repeats the same damage as long as the undamaged
 * bytes are the same. The long form of the run raises only the number of variants.
 */
#include "app/AppSettings.h"
#include "engine/assets/AssetIndex.h"
#include "engine/assets/Template.h"
#include "engine/base/Files.h"
#include "tests/journeys/JourneyFixture.h"
#include "tests/support/EngineTest.h"

#include <filesystem>
#include <random>

namespace {

/// A way of altering a file's bytes, given a generator so that each use alters other bytes.
struct Damage {
    const char* name;
    std::string (*apply)(std::string text, std::mt19937& random);
};

// The distribution includes its upper end, hence bound - 1. A bound of 0 is answered first, as 0 -
// 1 would wrap to the largest size_t.
size_t Below(size_t bound, std::mt19937& random) {
    return bound == 0 ? 0 : std::uniform_int_distribution<size_t>(0, bound - 1)(random);
}

const Damage damages[] = {
    {"truncated",
     [](std::string text, std::mt19937& random) {
         // The new length runs from 0 to one less than the old, so a text that is not empty always
         // loses at least one byte.
         text.resize(Below(text.size(), random));
         return text;
     }},
    {"flipped",
     [](std::string text, std::mt19937& random) {
         // Two flips may hit the same bit and cancel out, but three is an odd number, so at least
         // one bit stays changed.
         for (int flip = 0; flip < 3 && !text.empty(); ++flip)
             text[Below(text.size(), random)] ^= static_cast<char>(1 << Below(8, random));
         return text;
     }},
    {"random",
     [](std::string text, std::mt19937& random) {
         // The length stays as it was; only the content is lost.
         for (char& c : text)
             c = static_cast<char>(Below(256, random));
         return text;
     }},
};

int Variants() {
    return IsLongRun() ? 200 : 12;
}

using DamagedPreferencesTest = HardRunTest;

/// Whether a file of the folder holds exactly the text.
bool HoldsAFileWith(const std::string& folder, const std::string& text) {
    // Looks at the folder's direct entries only. A file that cannot be read gives no text and so
    // never matches.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && ReadFile(entry.path().string()) == text)
            return true;
    return false;
}

} // namespace

TEST_F(DamagedPreferencesTest, DamagedPreferencesStartTheGameWithDefaultsAndKeepTheFileAside) {
    Launch();
    ASSERT_EQ(WaitForBoard(60).size(), 64);
    Run("quit");
    Relaunch();
    const std::string path = DataFolder() + "/preferences.json";
    const std::optional<std::string> saved = ReadFile(path);
    ASSERT_TRUE(saved && !saved->empty());

    std::mt19937 random(5);
    for (int round = 0; round < (IsLongRun() ? 20 : 1); ++round)
        for (const Damage& damage : damages) {
            SCOPED_TRACE(damage.name);
            // Each round damages the text saved before the loop, so damage does not add up from
            // one launch to the next.
            const std::string damaged = damage.apply(*saved, random);
            WriteFileAtomically(path, damaged);
            // Counted before the launch, so that a higher count afterwards means that this very
            // start reported the file.
            const int reported = log.Count("preferences file");
            Relaunch();
            ASSERT_EQ(WaitForBoard(60).size(), 64) << "the game plays on damaged preferences";
            // A record stored inside the preferences may be damaged while the file still reads.
            log.TakeErrors("is damaged");
            Run("quit");
            // A flipped bit may leave preferences that still read; then nothing is reported and no
            // copy is looked for.
            if (log.Count("preferences file") > reported) {
                EXPECT_TRUE(HoldsAFileWith(DataFolder(), damaged)) << "the damaged file is kept aside";
            }
        }
    EXPECT_GE(log.Count("is damaged"), 2) << "a damaged file is reported";
}

TEST(DamagedSettingsTest, DamagedSettingsGiveAnErrorThatNamesTheFileOrLoad) {
    LogWatch log;
    TemporaryFolder folder;
    const std::string settings = R"({
  "backend": { "production_host": "", "staging_host": "", "ca_file": "", "token_key": "",
               "client_certificate": "", "client_certificate_password": "" },
  "debug": false, "fallback_user_id": "1000001", "ping_host": "localhost", "font_file": "",
  "sandbox": { "login": "ok", "wechat": "ok", "ads": "complete", "ecpm": 30 }
})";
    const std::string path = folder.Write("settings.json", settings);
    // The undamaged text must load first, or the errors below would prove nothing about the
    // damage.
    ASSERT_NO_THROW(AppSettings::Load(path));
    std::mt19937 random(3);
    for (const Damage& damage : damages)
        for (int variant = 0; variant < Variants(); ++variant) {
            folder.Write("settings.json", damage.apply(settings, random));
            // Only SettingsError is caught: an exception of another type leaves the test body and
            // fails the test.
            try {
                AppSettings::Load(path);
            } catch (const SettingsError& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr("settings.json")) << damage.name;
            }
        }
}

namespace {

/// The game's templates, each read back after its bytes were altered.
class DamagedTemplatesTest : public EngineTest {};

} // namespace

TEST_F(DamagedTemplatesTest, DamagedTemplatesGiveAnErrorThatNamesTheFileOrLoad) {
    std::vector<std::filesystem::path> templates;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(InstalledAssetFolders().front()))
        if (entry.path().extension() == Template::extensions)
            templates.push_back(entry.path());
    // Guards against a search that finds next to nothing, with which the loops below would pass
    // without testing much.
    ASSERT_GT(templates.size(), 20u);

    std::mt19937 random(9);
    for (const std::filesystem::path& original : templates)
        for (const Damage& damage : damages)
            for (int variant = 0; variant < (IsLongRun() ? 20 : 1); ++variant) {
                // The copy keeps the original's file name, which the error is then expected to
                // hold.
                const std::string name = original.filename().string();
                const std::string copy = folder.Write(name, damage.apply(*ReadFile(original.string()), random));
                try {
                    const std::shared_ptr<Template> source = Template::Load({name, copy});
                    // A damaged template that still loads is also built and destroyed, so an
                    // AssetError from building it has to name the file too.
                    Instantiate(source->Root())->Destroy();
                } catch (const AssetError& error) {
                    EXPECT_THAT(error.what(), testing::HasSubstr(name)) << damage.name;
                }
                RunFrames(1);
            }
    EXPECT_EQ(log.Count("Unhandled exception"), 0);
    log.TakeErrors("");
}
