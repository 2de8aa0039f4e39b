/*
 * Runs the ad service inside a stepped engine and calls it through Java, as the game does. Play
 * loads an ad with a recording listener and shows it once the load has succeeded; the tests then
 * move the engine's time on, press buttons or change the scene, and compare the whole list of
 * events, so a missing, extra or misplaced event fails. The fixture registers a service whose ads
 * complete, and a test that needs another outcome registers its own in its place. Events and cards
 * are checked after running frames, because the service does part of its work there.
 */
#include "sandbox/ads/SandboxAdService.h"

#include "engine/java/InProcessJava.h"
#include "engine/scene/Display.h"
#include "engine/ui/Canvas.h"
#include "tests/support/EngineTest.h"

#include <mutex>

namespace {

/// The game's side of an ad: records each event that the service sends, as "event adId".
class RecordingListener final : public JavaProxyHandler {
public:
    // Every event has to carry the ad's id as its first argument: at(0) throws for an event
    // without arguments.
    JavaValue Invoke(std::string_view method, const JavaArguments& arguments) override {
        const std::lock_guard lock(mutex);
        events.push_back(std::string(method) + " " + arguments.at(0).AsString());
        return {};
    }

    std::vector<std::string> Events() const {
        const std::lock_guard lock(mutex);
        return events;
    }

private:
    mutable std::mutex mutex;
    std::vector<std::string> events;
};

class SandboxAdServiceTest : public EngineTest {
protected:
    /// Loads and, when it loaded and `isShown`, shows the ad; gives its listener.
    std::shared_ptr<RecordingListener> Play(const std::string& kind, const std::string& adId,
                                            JavaArguments showExtras = {}, bool isShown = true) {
        auto listener = std::make_shared<RecordingListener>();
        JavaInterop& java = JavaInterop::Get();
        const JavaObject proxy = java.Proxy("com.sdk.tavrel.AdListener", listener);
        // The load methods differ in their parameters. Splash takes the id twice, then "{}" and
        // the listener; Reward takes the id, "{}" and the listener; Feed has the width 750 and
        // height 406 between "{}" and the listener.
        JavaArguments load{adId};
        if (kind == "Splash")
            load.emplace_back(adId);
        load.emplace_back("{}");
        if (kind == "Feed")
            load.insert(load.end(), {JavaValue(750), JavaValue(406)});
        load.emplace_back(proxy);
        // The kind becomes part of the method's name, "Feed" giving loadFeedAd and showFeedAd, so
        // it must be spelt as in the Java names.
        java.Call(Service(), "load" + kind + "Ad", JavaType::Void, load);
        RunFrames(1);
        // Compares the full list: after a failed load, or if anything besides the one success was
        // heard, the ad is not shown.
        if (isShown && listener->Events() == std::vector<std::string>{"onAdLoadSuccess " + adId}) {
            JavaArguments show{adId};
            show.insert(show.end(), showExtras.begin(), showExtras.end());
            java.Call(Service(), "show" + kind + "Ad", JavaType::Void, show);
            RunFrames(1);
        }
        return listener;
    }

    JavaObject Service() {
        return JavaInterop::Get()
            .CallStatic(JavaInterop::Get().FindClass("com.sdk.tavrel.AdService"), "getInstance", JavaType::Object)
            .AsObject();
    }

    // Gives null for several cards as well as for none, so a test that asserts the result also
    // rules out a second card.
    Ref<SandboxAdCard> OnlyCard() {
        const auto cards = service->Cards();
        return cards.size() == 1 ? cards.front() : nullptr;
    }

    // Set up after the base class has made the engine and released before the engine goes.
    std::shared_ptr<SandboxAdService> service = SandboxAdService::Register("complete");
};

using Events = std::vector<std::string>;

TEST_F(SandboxAdServiceTest, TheSplashClosesItselfAfterASecond) {
    const auto listener = Play("Splash", "splash-1");
    ASSERT_TRUE(OnlyCard());
    EXPECT_TRUE(OnlyCard()->btn_SandboxClose);
    // The two runs, 0.9 and 1.1 seconds in total, enclose the one second with some room for the
    // frame that Play has already run since the show.
    engine.RunFor(0.9);
    EXPECT_EQ(listener->Events(), (Events{"onAdLoadSuccess splash-1", "onAdShow splash-1"}));
    engine.RunFor(0.2);
    EXPECT_EQ(listener->Events(), (Events{"onAdLoadSuccess splash-1", "onAdShow splash-1", "onAdDismiss splash-1"}));
    // The card may still be listed when the dismissal is heard; one more frame must be enough to
    // remove it.
    RunFrames(1);
    EXPECT_TRUE(service->Cards().empty());
}

TEST_F(SandboxAdServiceTest, ARewardIsVerifiedAfterThreeSecondsAndNotWhenClosedBefore) {
    struct Case {
        double watch;
        Events after;
    };
    // Both cases end with the close button. Closed at 2.9 seconds, the ad gives just the
    // dismissal; at 3.1 seconds the verification comes too, ahead of the dismissal and without a
    // press of the confirm button.
    const std::vector<Case> cases = {
        {2.9, {"onAdDismiss reward"}},
        {3.1, {"onRewardVerify reward", "onAdDismiss reward"}},
    };
    for (const Case& c : cases) {
        const auto listener = Play("Reward", "reward");
        const Ref<SandboxAdCard> card = OnlyCard();
        ASSERT_TRUE(card);
        EXPECT_FALSE(card->btn_SandboxConfirm->Object().ActiveSelf());
        engine.RunFor(c.watch);
        EXPECT_EQ(card->btn_SandboxConfirm->Object().ActiveSelf(), c.watch > 3);
        card->btn_SandboxClose->onClick.Invoke();
        RunFrames(2);
        Events expected{"onAdLoadSuccess reward", "onAdShow reward"};
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(listener->Events(), expected) << "closed after " << c.watch << " s";
        EXPECT_TRUE(service->Cards().empty());
    }
}

TEST_F(SandboxAdServiceTest, NoFillFailsEveryLoadAndShowsNothing) {
    // Register runs before the assignment lets go of the fixture's service, so Service() reaches
    // the new one from here on.
    service = SandboxAdService::Register("no_fill");
    const auto listener = Play("Reward", "reward");
    EXPECT_EQ(listener->Events(), Events{"onAdLoadFail reward"});
    EXPECT_THROW(JavaInterop::Get().Call(Service(), "showRewardAd", JavaType::Void, {"reward"}), JavaException);
    EXPECT_TRUE(service->Cards().empty());
    // An unknown outcome is refused at construction instead of being taken for one of the known
    // ones.
    EXPECT_THROW(SandboxAdService("sometimes"), std::invalid_argument);
}

TEST_F(SandboxAdServiceTest, AFeedCardGivesWayToAScreensButtonsAndLeavesWithTheScreen) {
    const Ref<SceneObject> ui = Build(R"(
        <Node name="UICanvas" layer="UI">
          <Canvas worldCamera="camera"/>
          <Camera name="camera" tag="UICamera" position="0 0 -10"/>
          <CanvasScaler referenceResolution="750 1624" matchWidthOrHeight="1"/>
          <Node name="Screens" stretch="true">
            <Node name="Panel" stretch="true">
              <Button name="btn_Claim" anchorMin="0.5 0" anchorMax="0.5 0" size="300 100">
                <Image/>
              </Button>
            </Node>
          </Node>
        </Node>)");
    // The extras are the feed's left, top, width and height. The top is counted downwards: 1218 +
    // 406 = 1624, the canvas's reference height, so the feed ends at the bottom edge.
    const auto listener = Play("Feed", "feed-202", {0, 1218, 750, 406});
    const Ref<SandboxAdCard> card = OnlyCard();
    ASSERT_TRUE(card);
    const Ref<SceneObject> button = ui->Find("Screens/Panel/btn_Claim");
    struct Case {
        float centre, height;
        bool isShown;
        float bottom, top;
    };
    // The feed is the lowest 406 pixels; the card keeps the larger part beside the button, when it is enough.
    const std::vector<Case> cases = {{150, 100, true, 200, 406}, {203, 100, true, 0, 153}, {203, 250, false, 0, 0}};
    for (const Case& c : cases) {
        button->transform.SetAnchoredPosition({0, c.centre});
        button->transform.SetSize({300, c.height});
        RunFrames(1);
        ASSERT_EQ(card->card->ActiveSelf(), c.isShown) << c.centre;
        if (!c.isShown)
            continue;
        // The card's anchored position is its lower edge, so adding its height gives the top.
        const float bottom = card->card->transform.AnchoredPosition().y;
        EXPECT_NEAR(bottom, c.bottom, 1) << c.centre;
        EXPECT_NEAR(bottom + card->card->transform.Size().y, c.top, 1) << c.centre;
    }

    // The last case left the card hidden. An inactive button takes no room, so the card must come
    // back at its full height of 406.
    ui->Find("Screens/Panel/btn_Claim")->SetActive(false);
    RunFrames(1);
    EXPECT_TRUE(card->card->ActiveSelf());
    EXPECT_NEAR(card->card->transform.Size().y, 406, 1);

    // Panel was the open screen when the feed was shown. Destroying it must end the ad with a
    // dismissal, though nobody pressed close or called the service.
    ui->Find("Screens/Panel")->Destroy();
    RunFrames(3);
    EXPECT_TRUE(service->Cards().empty());
    EXPECT_EQ(listener->Events(), (Events{"onAdLoadSuccess feed-202", "onAdShow feed-202", "onAdDismiss feed-202"}));
}

} // namespace
