/*
 * Opens the simulated views through the game's own bridge classes, presses their buttons and
 * checks what comes back to the caller and what changes in the SDK's account. The fixture runs a
 * real backend and SDK in a temporary folder. Answers do not arrive within the call, so the tests
 * run some frames after each step before they look at the result.
 */
#include "engine/base/Clock.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/SdkEventHelper.h"
#include "game/bridge/SdkLocalCacal.h"
#include "game/bridge/SdkMain.h"
#include "game/bridge/WithdrawControl.h"
#include "game/bridge/ZephRAndroidNative.h"
#include "sandbox/SandboxBackend.h"
#include "sandbox/sdk/SandboxAccountSdk.h"
#include "tests/framework/ui/ScreenTest.h"

namespace {

/// The sandbox SDK's views, reached through the game's bridge.
class SandboxViewsTest : public ScreenTest<> {
protected:
    // The order counts: Register takes the backend that has just started, and the bridge is set up
    // once the SDK's entry class is registered.
    SandboxViewsTest() {
        backend.Start(folder / "sandbox", Clock::Get());
        sdk = SandboxAccountSdk::Register(backend, folder / "sandbox", {});
        RiskControllerSdk::ZephRAndroidNative::Instance().InitEnvirment({});
        RunFrames(3);
    }

    // Detach comes first because the SDK keeps a pointer to the backend and must let go of it
    // before the backend stops.
    ~SandboxViewsTest() override {
        sdk->Detach();
        backend.Stop();
    }

    /// The active buttons of the sandbox's cards, by name.
    std::vector<std::string> CardButtons() const {
        std::vector<std::string> names;
        for (const Ref<Button>& button : Scene::Get().FindAll<Button>())
            if (button->Object().ActiveInHierarchy() && button->Object().name.starts_with("btn_Sandbox"))
                names.push_back(button->Object().name);
        return names;
    }

    // A name that no active button bears presses nothing and reports nothing; the missing press
    // shows up in the expectations that follow.
    void Press(std::string_view name) {
        for (const Ref<Button>& button : Scene::Get().FindAll<Button>())
            if (button->Object().name == name && button->Object().ActiveInHierarchy())
                button->Press();
        RunFrames(10);
    }

    SandboxBackend backend;
    std::shared_ptr<SandboxAccountSdk> sdk;
    // The answers in the order they came, so a callback that runs twice, or both callbacks
    // running, fails the test.
    std::vector<std::string> heard;
};

} // namespace

TEST_F(SandboxViewsTest, EveryViewIsACardAboveTheGameThatSaysItIsSimulated) {
    for (const char* view : {"SandboxFeedback", "SandboxAboutUs", "SandboxPrivacy", "SandboxUserAgreement",
                             "SandboxRealName", "SandboxCancelAccount", "SandboxWechatAuth"}) {
        const Ref<SceneObject> card = Assets::Get().Instantiate(std::string("sandbox/") + view);
        ASSERT_TRUE(card) << view;
        const Canvas* canvas = card->FindComponent<Canvas>();
        ASSERT_TRUE(canvas) << view;
        EXPECT_TRUE(canvas->overrideSorting) << view;
        EXPECT_GE(canvas->sortingOrder, 900) << view;
        EXPECT_TRUE(card->FindDescendant("btn_SandboxClose")) << view;
        const std::string note = card->FindDescendant("txt_Simulated")->FindComponent<Text>()->text;
        // The note has to say it in Chinese and in English.
        EXPECT_NE(note.find("模拟"), std::string::npos) << view;
        EXPECT_NE(note.find("Simulated"), std::string::npos) << view;
        card->Destroy();
    }
}

TEST_F(SandboxViewsTest, TheWechatCardBindsTheAccountAndHandsOutTheBackendsAvatar) {
    WithdrawControl::Instance().WechatLogin([this] { heard.emplace_back("ok"); }, [this] { heard.emplace_back("no"); });
    RunFrames(10);
    EXPECT_THAT(CardButtons(), testing::UnorderedElementsAre("btn_SandboxClose", "btn_SandboxConfirm"));
    Press("btn_SandboxConfirm");
    EXPECT_THAT(heard, testing::ElementsAre("ok"));
    EXPECT_TRUE(CardButtons().empty());
    EXPECT_TRUE(sdk->CurrentAccount().wechatBound);
    // The avatar address reaches the game through the bridge's cached login data, not through the
    // callback.
    EXPECT_EQ(SdkLocalCacal::Instance().GetAnyData<TouristLoginJsonData>(ADHandler::OpenidData).headimgurl,
              backend.AvatarUrl());
}

// A player, or a script, may tap the card in the frame that shows it: the card stands where it is drawn at
// once, not in front of the board's camera until the frame ends.
TEST_F(SandboxViewsTest, ACardTakesATapInTheFrameThatShowsIt) {
    // This gives the scene a main camera, the one in front of which an unplaced card would stand.
    const Ref<SceneObject> eye = SceneObject::Create("Board camera");
    eye->tag = "MainCamera";
    eye->transform.SetPosition({0, 0, -10});
    eye->AddComponent<Camera>();
    RunFrames(1);
    WithdrawControl::Instance().WechatLogin([this] { heard.emplace_back("ok"); }, [this] { heard.emplace_back("no"); });
    Ref<Button> confirm;
    // No frame runs between the call and this search, so the button is found only if the card was
    // created within the call.
    for (const Ref<Button>& button : Scene::Get().FindAll<Button>())
        if (button->Object().name == "btn_SandboxConfirm")
            confirm = button;
    ASSERT_TRUE(confirm) << "the card is shown at the call";
    // Tap is used instead of the button's own Press because the test is about where the card
    // stands on the screen.
    Tap(confirm);
    RunFrames(10);
    EXPECT_THAT(heard, testing::ElementsAre("ok"));
}

TEST_F(SandboxViewsTest, ClosingACardAnswersNoAndAConfirmedCancellationStartsANewAccount) {
    std::vector<bool> answers;
    // Closing answers false and leaves the account alone. The second round confirms, which answers
    // true and moves the user id on by one, from 1000001 to 1000002.
    RiskControllerSdk::ZephRAndroidNative::Instance().CancelAccountShow([&answers](bool ok) { answers.push_back(ok); });
    RunFrames(10);
    Press("btn_SandboxClose");
    EXPECT_EQ(sdk->CurrentAccount().uid, 1000001);
    RiskControllerSdk::ZephRAndroidNative::Instance().CancelAccountShow([&answers](bool ok) { answers.push_back(ok); });
    RunFrames(10);
    Press("btn_SandboxConfirm");
    EXPECT_THAT(answers, testing::ElementsAre(false, true));
    EXPECT_EQ(sdk->CurrentAccount().uid, 1000002);

    SdkEventHelper::Instance().OpenPrivacyProtocol();
    RunFrames(10);
    // This view has nothing to confirm, so its close button is the only one.
    EXPECT_THAT(CardButtons(), testing::ElementsAre("btn_SandboxClose"));
    Press("btn_SandboxClose");
    EXPECT_TRUE(CardButtons().empty());
}
