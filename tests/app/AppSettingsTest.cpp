/*
 * Loads small settings files from a temporary folder and checks the defaults of absent keys and
 * the error texts of bad files.
 */
#include "app/AppSettings.h"

#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

TEST(AppSettings, EveryKeyIsOptional) {
    TemporaryFolder folder;
    const AppSettings settings = AppSettings::Load(folder.Write("settings.json", R"({"sandbox":{"ecpm":55}})"));
    EXPECT_EQ(settings.sandbox.ecpm, 55);
    EXPECT_EQ(settings.sandbox.login, "ok");
    EXPECT_EQ(settings.fallback_user_id, "1000001");
    EXPECT_FALSE(settings.HasBackend());
}

TEST(AppSettings, AMistakeStopsStartUpWithTheKeysName) {
    // Each pair is a file's text and a part of the error it must raise. A nested key comes with
    // its section in front, as in "sandbox: ads". The key "short" has five letters, hence "5
    // characters".
    const std::pair<std::string, std::string> cases[] = {
        {R"({"backnd":{}})", R"(unknown key "backnd")"},
        {R"({"debug":"yes"})", "debug: expected"},
        {R"({"sandbox":{"ads":"sometimes"}})", "sandbox: ads: expected one of"},
        {R"({"backend":{"production_host":"example.test"}})", "backend: token_key"},
        {R"({"backend":{"staging_host":"h","token_key":"short"}})", "5 characters"},
        {R"({"debug":tru)", "not valid JSON"},
    };
    TemporaryFolder folder;
    // The file's text is streamed too, so a failure shows which case it was.
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { AppSettings::Load(folder.Write("settings.json", text)); },
                    testing::ThrowsMessage<SettingsError>(testing::HasSubstr(message)))
            << text;
    EXPECT_THAT([&] { AppSettings::Load(folder / "missing.json"); },
                testing::ThrowsMessage<SettingsError>(testing::HasSubstr("cannot be read")));
}
