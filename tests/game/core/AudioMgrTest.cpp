/*
 * Plays sounds and music through AudioMgr under stored switch values, then looks in SoundPlayer's
 * clipDic to see which clips got through.
 */
#include "game/core/AudioMgr.h"

#include "engine/storage/Preferences.h"
#include "framework/core/SoundPlayer.h"
#include "tests/support/EngineTest.h"

using AudioMgrTest = EngineTest;

TEST_F(AudioMgrTest, TheSwitchesGateSoundAndMusic) {
    struct Case {
        std::optional<int> audio;
        std::string sound;
        bool plays;
    };
    // The rows share one engine, so order matters: the first needs "Audio" still unset, and the
    // others write it before they play.
    const Case cases[] = {{std::nullopt, "btn", true}, {1, "getmoney", true}, {0, "redBag", false}};
    for (const Case& test : cases) {
        if (test.audio)
            Preferences::Get().SetInt("Audio", *test.audio);
        AudioMgr::Instance().PlaySound(test.sound);
        RunFrames(2);
        EXPECT_EQ(SoundPlayer::Instance().clipDic.contains(test.sound), test.plays) << test.sound;
    }
    Preferences::Get().SetInt("Music", 0);
    AudioMgr::Instance().PlayMusic("music_bgm");
    RunFrames(2);
    EXPECT_FALSE(SoundPlayer::Instance().clipDic.contains("music_bgm"));
}
