/*
 * Runs the SoundPlayer singleton on silent clips and the stored preferences, and checks its
 * starting settings, what it saves and when it plays. SourceState sums up the audio source as
 * text, and asking for it also creates the player if there is none. Destroying the instance and
 * asking again therefore acts as a restart that reads the "sound" preference anew.
 */
#include "framework/core/SoundPlayer.h"

#include "engine/storage/Preferences.h"
#include "framework/core/LocalStore.h"
#include "tests/support/EngineTest.h"

namespace {

class SoundPlayerTest : public EngineTest {
protected:
    SoundPlayerTest() : EngineTest({{"probe/probe_tap.wav", "silence"}, {"probe/probe_tune.wav", "silence"}}) {}

    static std::string SourceState() {
        const AudioSource& source = *SoundPlayer::Instance().audio;
        return Format("volume {0}, mute {1}, loop {2}, enabled {3}", source.volume, source.mute, source.loop,
                      source.IsEnabled());
    }
};

} // namespace

TEST_F(SoundPlayerTest, StartsWithTheDefaultsAndKeepsTheFirstChangeForTheNextStart) {
    EXPECT_EQ(SourceState(), "volume 0.3, mute False, loop True, enabled True");
    // Starting on the defaults writes nothing; the key appears with the first change.
    EXPECT_FALSE(Preferences::Get().HasKey("sound"));
    EXPECT_EQ(ToJson(LocalStore::Instance().GetAnyData<SoundConfig>("absent")), ToJson(SoundConfig()));
    EXPECT_FALSE(Preferences::Get().HasKey("absent"));

    SoundPlayer::Instance().SetVolume(0.8f);
    EXPECT_EQ(Preferences::Get().GetString("sound"), R"({"loop":true,"mute":false,"volume":0.8,"enabled":true})");

    SoundPlayer::DestroyInstance();
    EXPECT_EQ(SourceState(), "volume 0.8, mute False, loop True, enabled True");
    EXPECT_EQ(log.Count(R"(config :{"loop":true,"mute":false,"volume":0.8,"enabled":true})"), 1);
}

TEST_F(SoundPlayerTest, UnreadableSettingsGiveTheDefaultsAndAWarning) {
    // The three texts fail in different ways: cut-off JSON, a value of the wrong type, and an
    // array in place of an object.
    for (const char* stored : {"{\"loop\":fal", R"({"volume":"loud"})", "[1]"}) {
        Preferences::Get().SetString("sound", stored);
        // The text must be stored before this, because the settings are read when the next
        // instance is made.
        SoundPlayer::DestroyInstance();
        EXPECT_EQ(SourceState(), "volume 0.3, mute False, loop True, enabled True") << stored;
    }
    EXPECT_EQ(log.Count("The stored sound settings cannot be read"), 3);
    // Falling back to the defaults leaves the unreadable text as it was.
    EXPECT_EQ(Preferences::Get().GetString("sound"), "[1]");
}

TEST_F(SoundPlayerTest, PlaysClipsOnceTheyHaveLoadedAndStopsOnlyWhatPlays) {
    SoundPlayer& player = SoundPlayer::Instance();
    player.Stop();
    player.PlayMusic("probe_tune", true);
    EXPECT_FALSE(player.isPlaying());
    RunFrames(1);
    ASSERT_TRUE(player.isPlaying());
    EXPECT_EQ(player.audio->clip->name, "probe/probe_tune");

    // A second request while the clip still loads is refused and never plays.
    player.PlaySound("probe_tap", false);
    player.PlaySound("probe_tap", false);
    EXPECT_EQ(log.Count("probe_tap is loading !"), 1);
    RunFrames(1);
    EXPECT_TRUE(player.clipDic.contains("probe_tap"));

    player.Pause();
    EXPECT_FALSE(player.isPlaying());
    player.Stop();
    // Stopping a paused player keeps its clip, so Play can go on with it; the later Stop, made
    // while it plays, lets the clip go.
    EXPECT_TRUE(player.audio->clip);
    player.Play(false);
    EXPECT_TRUE(player.isPlaying());
    player.Stop();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(player.audio->clip);
}
