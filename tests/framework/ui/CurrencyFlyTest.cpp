#include "engine/scene/Time.h"
#include "framework/ui/CurrencyFlyHelper.h"
#include "framework/ui/PopUnit.h"
#include "tests/support/EngineTest.h"

namespace {

class CurrencyFlyTest : public EngineTest {
protected:
    CurrencyFlyTest() {
        const auto root =
            Build(R"(<Node name="root"><Node name="from" position="-50 -80"/><Node name="to" position="40 120"/>
            <FlyUnit name="coin" active="false" startPoint="from" endPoint="to"/><PopUnit name="gem" active="false" height="30"/>
            <Node name="layer"/></Node>)");
        coin = root->FindDescendant("coin")->GetComponent<FlyUnit>();
        gem = root->FindDescendant("gem")->GetComponent<PopUnit>();
        layer = root->FindDescendant("layer");
        startedAt = Time::Get().GameTime();
    }

    int Flying() const { return layer->ChildCount(); }

    /// Runs frames until that much game time has passed since the start.
    void RunUntil(double seconds) {
        while (Time::Get().GameTime() - startedAt < seconds - 1e-6)
            RunFrames(1);
    }

    Ref<FlyUnit> coin;
    Ref<PopUnit> gem;
    Ref<SceneObject> layer;
    double startedAt = 0;
};

} // namespace

TEST_F(CurrencyFlyTest, ALineFlightReleasesTenIconsAndCallsBackBeforeTheLastLands) {
    double calledAt = -1;
    CurrencyFlyHelper::RunLineFly(15, coin, layer, {0, 0, 0}, {100, 200, 0},
                                  [&] { calledAt = Time::Get().GameTime() - startedAt; });
    EXPECT_EQ(Flying(), 1) << "the first icon leaves at once";
    RunUntil(0.31);
    EXPECT_EQ(Flying(), 2);
    RunUntil(3.1);
    EXPECT_NEAR(calledAt, 3.0, Engine::steppedFrameSeconds);
    EXPECT_GT(Flying(), 0) << "the last icon is still on its way";
    RunUntil(6);
    EXPECT_EQ(Flying(), 0);
    EXPECT_EQ(layer->Children().size(), 0u);
}

TEST_F(CurrencyFlyTest, JumpFlightsLandHalfASecondAfterTheirLaunch) {
    CurrencyFlyHelper::RunFly(3, coin, layer, {10, 10, 0}, {60, 90, 0}, 40);
    const Ref<SceneObject> first = layer->Child(0);
    RunUntil(0.25);
    EXPECT_EQ(Flying(), 3);
    EXPECT_GT(first->transform.Position().y, 50) << "a jump rises above the straight way";
    RunUntil(0.47);
    EXPECT_EQ(Flying(), 3);
    RunUntil(0.55);
    EXPECT_EQ(Flying(), 2);
    RunUntil(0.75);
    EXPECT_EQ(Flying(), 0);
    CurrencyFlyHelper::RunFly(3, nullptr, layer, {}, {}, 1);
    EXPECT_EQ(Flying(), 0);
}

TEST_F(CurrencyFlyTest, ABounceFlightRisesBouncesAndCurvesToItsMarkers) {
    const Ref<FlyUnit> icon = Instantiate(coin, layer);
    icon->Object().SetActive(true);
    icon->threshold = 0.5f;
    icon->anglethreshold = 0.5f;
    icon->ShowFlyAnima({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(icon->startPointVt, Vec3(-50, -80, 0)) << "no points given: the markers";
    EXPECT_EQ(icon->endPos, Vec3(-50, -75, 0)) << "an upright rise of 10 x 0.5";
    RunUntil(0.25);
    EXPECT_NEAR(icon->Object().transform.Position().y, -75, 0.2);
    RunUntil(0.45);
    EXPECT_NEAR(icon->Object().transform.Position().y, -80, 0.2) << "the first fall takes 0.2 s";
    RunUntil(0.65);
    EXPECT_NEAR(icon->Object().transform.Position().y, -76.25, 0.2) << "back up to 75 % of the rise";
    const double landing = 0.25 + 2 * 0.5 * 0.5 * (0.8 + 0.6 + 0.4 + 0.2) + 1.2;
    RunUntil(landing - 0.05);
    EXPECT_TRUE(icon);
    RunUntil(landing + 0.05);
    EXPECT_FALSE(icon) << "it destroyed itself on landing";
}

TEST_F(CurrencyFlyTest, PopsFallAwayAndGo) {
    CurrencyPopHelper::ShowCurrencyPopAnimation(gem, layer, 4, -60);
    ASSERT_EQ(Flying(), 4);
    RunUntil(0.79);
    for (const auto& icon : layer->Children()) {
        EXPECT_NEAR(icon->transform.LocalPosition().y, -60, 1);
        EXPECT_LE(std::abs(icon->transform.LocalPosition().x), 200);
    }
    RunUntil(0.85);
    EXPECT_EQ(Flying(), 0);
}
