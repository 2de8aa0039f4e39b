/*
 * Covers the small helpers of the game: rich text tags, coloured logs, timing probes, the picture
 * cache and asset requests by name. Most of them show their result only as a log line, so the
 * tests count exact lines in the captured log. Time moves only when a test advances the clock,
 * which makes the measured durations exact.
 */
#include "engine/assets/Template.h"
#include "engine/base/Clock.h"
#include "game/core/DebugHelper.h"
#include "game/core/FunctionAnalysis.h"
#include "game/core/NetResManager.h"
#include "game/core/ResourcesMgr.h"
#include "game/core/StringTools.h"
#include "tests/support/EngineTest.h"

namespace {

class UtilitiesTest : public EngineTest {
protected:
    // The one asset the tests can load. It is asked for by its bare name "Tip", without folder or
    // ending; "Missing" has no file.
    UtilitiesTest() : EngineTest({{"items/Tip.torbel", R"(<Node name="Tip"/>)"}}) {}
};

} // namespace

TEST_F(UtilitiesTest, RichTextTagsWriteNumbersInTheGeneralFormat) {
    // The cases go through text, whole numbers, floats and doubles, as text and as size. Numbers
    // are written without padding, so 0.3f gives 0.3, while "63.40" is text and keeps its zero.
    const std::pair<std::string, std::string_view> cases[] = {
        {StringTools::Color("提现", "ff7a32"), "<color=#ff7a32>提现</color>"},
        {StringTools::Color(3, "e45006"), "<color=#e45006>3</color>"},
        {StringTools::Color(0.3f, "ff6d5a"), "<color=#ff6d5a>0.3</color>"},
        {StringTools::Color(1888.5, "ff6d5a"), "<color=#ff6d5a>1888.5</color>"},
        {StringTools::Size("元", 55), "<size=55>元</size>"},
        {StringTools::Size("63.40", 0.5f), "<size=0.5>63.40</size>"},
        {StringTools::Size(90, 90), "<size=90>90</size>"},
        {StringTools::Size(0.3f, 50), "<size=50>0.3</size>"},
        {StringTools::Size(12.25, 50), "<size=50>12.25</size>"},
        // A code or text holding a pattern's braces is taken as it stands.
        {StringTools::Color("{0}", "{1}"), "<color=#{1}>{0}</color>"},
    };
    for (const auto& [made, expected] : cases)
        EXPECT_EQ(made, expected);
}

TEST_F(UtilitiesTest, ColouredLogsGiveTheColourAsSixHexDigits) {
    DebugHelper::Log("plain {0}");
    // Alpha is left out of the tag. The green part, 0.5 of 255, is 127.5 and rounds up to 128,
    // which is 80 in hexadecimal.
    DebugHelper::Log("blue", Color{0, 0.5f, 1, 0.2f});
    DebugHelper::Log("stage {0} of {1}", Color{1, 0, 0, 1}, 3, 4);
    // Without further arguments the text is not treated as a pattern, so its braces stay.
    DebugHelper::Log("kept {0}", Color{1, 0, 0, 1});
    EXPECT_EQ(log.Count("plain {0}"), 1);
    EXPECT_EQ(log.Count("<color=#0080FF>blue</color>"), 1);
    EXPECT_EQ(log.Count("<color=#FF0000>stage 3 of 4</color>"), 1);
    EXPECT_EQ(log.Count("<color=#FF0000>kept {0}</color>"), 1);
}

TEST_F(UtilitiesTest, AProbeNeverBegunMeasuresFromTheLastBegin) {
    FunctionAnalysis::Begin("login");
    Clock::Get().Advance(1.5);
    FunctionAnalysis::Begin("ads");
    Clock::Get().Advance(2);
    // "login" began at 0 and ends at 3.5, so it took 3.5 seconds, even though "ads" began in
    // between.
    FunctionAnalysis::End("login");
    // "never" has no begin of its own and is measured from the latest one, that of "ads" at 1.5:
    // 3.5 - 1.5 = 2.
    FunctionAnalysis::End("never");
    EXPECT_EQ(log.Count("性能分析-> login 开始时间 :0 "), 1);
    EXPECT_EQ(log.Count("性能分析-> login 结束时间 :3.5 消耗时间：3.5"), 1);
    EXPECT_EQ(log.Count("性能分析-> never 结束时间 :3.5 消耗时间：2"), 1);
}

TEST_F(UtilitiesTest, ThePictureCacheKeepsTheFirstPictureOfAnAddress) {
    NetResManager& cache = NetResManager::Instance();
    const auto first = std::make_shared<Texture>(Vec2Int{1, 1}, std::vector<uint8_t>(4, 255));
    cache.AddNetRes("https://example.test/a.png", first);
    cache.AddNetRes("https://example.test/a.png", std::make_shared<Texture>(Vec2Int{1, 1}, std::vector<uint8_t>(4)));
    // Compares pointers, so it proves that the very first picture is still held and the second was
    // ignored. An unknown address gives null.
    EXPECT_EQ(cache.GetNetRes("https://example.test/a.png"), first);
    EXPECT_EQ(cache.GetNetRes("https://example.test/b.png"), nullptr);
}

TEST_F(UtilitiesTest, AssetRequestsAreLoggedInBlueAndFailuresInRed) {
    std::vector<std::string> loaded;
    ResourcesMgr::InstantiateObjAsync("Tip", [&](Ref<SceneObject> tip) { loaded.push_back(tip->name); });
    ResourcesMgr::LoadAssetAsync<Template>("Missing", [&](std::shared_ptr<Template>) { loaded.emplace_back("?"); });
    // Checked before a frame runs: the request is logged at the call, while its outcome comes with
    // a later frame.
    EXPECT_EQ(log.Count("<color=#0000FF>资源加载,Path:Missing</color>"), 1);
    RunFrames(1);
    ResourcesMgr::LoadAssetAsync<Template>(
        "Tip", [&](std::shared_ptr<Template> tip) { loaded.push_back("template " + tip->Root()->name); });
    ResourcesMgr::InstantiateObjAsync("Missing", [&](Ref<SceneObject>) { loaded.emplace_back("?"); });
    RunFrames(1);
    // No "?" appears, so neither failed request called its callback; a caller that waits for one
    // gets no word of the failure except in the log.
    EXPECT_THAT(loaded, testing::ElementsAre("Tip", "template Tip"));
    EXPECT_EQ(log.Count("<color=#FF0000>资源加载失败,Path:Missing</color>"), 1);
    EXPECT_EQ(log.Count("<color=#FF0000>资源实例化失败,Path:Missing</color>"), 1);
    log.TakeErrors("Missing");
}
