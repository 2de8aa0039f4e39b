/*
 * Drives the game's screen manager through opening, stacking, hiding and closing screens whose
 * views are small markup strings. Probe screens append their hooks to the shared list `heard`, so
 * a test can compare the order of calls, while the fixture empties that list before a test starts.
 * Loading and init happen inside the open call, but the show hook waits for a frame, so where a
 * test calls RunFrames is part of what it checks. Later tests cover screen groups, the popup
 * queue, sub screens, the notch inset and screens that wait for network replies.
 */
#include "engine/scene/Display.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "framework/core/EventManager.h"
#include "framework/core/NetProtocolTracker.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/SubScreenBase.h"
#include "framework/ui/UIQueueShower.h"
#include "framework/ui/UIRegister.h"
#include "tests/framework/ui/ScreenTest.h"
#include "tests/support/EngineTest.h"

namespace {

std::vector<std::string> heard;

// The label tells which parameter reached a screen. A screen opened without a parameter is noted
// with the default, as "init:none".
struct ProbeParam : ScreenParameter {
    std::string label = "none";
};

/// A screen that writes down its hooks as "<class>.<hook>".
template <class Self>
class ProbeScreen : public ScreenBase {
public:
    explicit ProbeScreen(std::shared_ptr<ScreenParameter> param, std::string address)
        : ScreenBase(std::move(address), std::move(param)) {}

protected:
    void Note(std::string_view hook) const { heard.push_back(Format("{0}.{1}", TypeName(typeid(Self)), hook)); }
    void OnLoadSuccessed() override { Note("load"); }
    void OnInit() override { Note("init:" + Param<ProbeParam>()->label); }
    void OnShow() override { Note("show"); }
    void OnHide() override { Note("hide"); }
    void OnClose() override { Note("close"); }
};

// Defines a screen class bound to one view address and registers it. Tests can then open it by
// type, or by its class name as the popup queue does.
#define PROBE_SCREEN(Name, address)                                                                                    \
    class Name final : public ProbeScreen<Name> {                                                                      \
    public:                                                                                                            \
        explicit Name(std::shared_ptr<ScreenParameter> param) : ProbeScreen(std::move(param), address) {}              \
    };                                                                                                                 \
    REGISTER_SCREEN(Name)

PROBE_SCREEN(HubScreen, "Hub");
PROBE_SCREEN(ShopScreen, "Shop");
PROBE_SCREEN(PopupScreen, "Popup");
PROBE_SCREEN(DockScreen, "Dock");
PROBE_SCREEN(FreezeScreen, "Freeze");
PROBE_SCREEN(BrokenScreen, "Broken");
PROBE_SCREEN(GrowScreen, "Grow");

/// A screen that shows only once the reply to "user/info" is in.
class WaitingScreen final : public ProbeScreen<WaitingScreen> {
public:
    explicit WaitingScreen(std::shared_ptr<ScreenParameter> param) : ProbeScreen(std::move(param), "Shop") {}
    std::vector<std::string> IsWaitNetData() override { return {"user/info"}; }
};

struct CellScreen : SubScreenBase {
    using SubScreenBase::SubScreenBase;
    void OnDestroy() override { heard.push_back("cell.destroy"); }
};

struct BadgeScreen : SubScreenBase {
    using SubScreenBase::SubScreenBase;
};

// A full-size view with the given settings. Its "body" child is where the sub screen test attaches
// its own control.
std::string View(std::string_view name, std::string_view attributes) {
    return Format(R"(<UICtrlBase name="{0}" stretch="true" {1}><Node name="body"/></UICtrlBase>)", name, attributes);
}

class ScreenManagerTest : public ScreenTest<> {
protected:
    // The settings in the markup drive the tests: priority picks the range of orders, hideScreen
    // what disappears below, and uIType the group a screen closes with. Broken deliberately lacks
    // a UICtrlBase at its root.
    ScreenManagerTest()
        : ScreenTest(
              {{"screens/Hub.torbel", View("Hub", R"(priority="Normal" uIType="Resident")")},
               {"screens/Shop.torbel", View("Shop", R"(priority="Normal" uIType="Game")")},
               {"screens/Popup.torbel",
                View("Popup", R"(priority="Normal" hideScreen="HideScreen" enableMask="true" uIType="Game")")},
               {"screens/Dock.torbel", View("Dock", R"(priority="Resident" hideScreen="HideResident")")},
               {"screens/Freeze.torbel",
                View("Freeze", R"(priority="MidLevel" hideScreen="HideAllScreenAndScreenShot")")},
               {"screens/Broken.torbel", R"(<Node name="Broken"/>)"},
               {"screens/Grow.torbel", R"(<UICtrlBase name="Grow" layer="UI" stretch="true" isShowAnimation="true">
                                                   <Image name="btn" position="0 -500" size="300 100"><Button/></Image>
                                                 </UICtrlBase>)"}}) {
        // The list outlives a single test, so what earlier screens noted has to go before this one
        // opens its own.
        heard.clear();
    }
};

} // namespace

TEST_F(ScreenManagerTest, AScreenRunsItsHooksInOrderAndOpensOnlyOnce) {
    auto first = std::make_shared<ProbeParam>();
    first->label = "first";
    manager.OpenUI<HubScreen>(first);
    EXPECT_THAT(heard, testing::ElementsAre("HubScreen.load", "HubScreen.init:first"));
    // Ignored as a whole while the screen is open: nothing is loaded a second time, and the new
    // parameter is dropped, as the label "first" below confirms.
    manager.OpenUI<HubScreen>(std::make_shared<ProbeParam>());
    EXPECT_EQ(log.Count("正在加载UI :HubScreen"), 1);

    int opened = 0;
    EventManager::OnOpenUI.AddEventListener([&](ScreenBase&) { ++opened; });
    RunFrames(1);
    EXPECT_THAT(heard, testing::ElementsAre("HubScreen.load", "HubScreen.init:first", "HubScreen.show"));
    EXPECT_EQ(opened, 1);

    const std::shared_ptr<HubScreen> hub = manager.GetUI<HubScreen>();
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->Param<ProbeParam>()->label, "first");
    manager.CloseUI<HubScreen>();
    EXPECT_FALSE(manager.IsHasUI<HubScreen>());
    EXPECT_EQ(heard.back(), "HubScreen.close");
    // The manager forgets the screen at once, but its object leaves the UI root only after a
    // frame.
    RunFrames(1);
    EXPECT_EQ(manager.uiRoot()->ChildCount(), 0);

    manager.OpenUI<HubScreen>();
    // `hub` still holds the closed screen, so its memory cannot be taken by the new one and the
    // comparison of pointers is meaningful.
    EXPECT_NE(manager.GetUI<HubScreen>(), hub) << "a closed screen is never reused";
}

TEST_F(ScreenManagerTest, OrdersCountTheOpenScreensOfAPriority) {
    manager.OpenUI<HubScreen>();
    manager.OpenUI<ShopScreen>();
    EXPECT_EQ(manager.GetUI<HubScreen>()->order, 101);
    EXPECT_EQ(manager.GetUI<ShopScreen>()->order, 102);
    EXPECT_EQ(manager.GetTopUI(), manager.GetUI<ShopScreen>());
    EXPECT_EQ(manager.GetSecondTopUI(), manager.GetUI<HubScreen>());

    manager.CloseUI<HubScreen>();
    RunFrames(1);
    manager.OpenUI<PopupScreen>();
    // The order is a base of 100 plus the number of open normal screens, the new one included.
    // With Hub gone, Popup is the second and gets 102, the same as Shop; on such a tie the screen
    // opened later counts as the top one.
    EXPECT_EQ(manager.GetUI<PopupScreen>()->order, 102);
    EXPECT_TRUE(manager.IsTopUI(*manager.GetUI<PopupScreen>())) << "equal orders keep their order of opening";
}

TEST_F(ScreenManagerTest, HideModesHideTheScreensBelowUntilTheyClose) {
    manager.OpenUI<HubScreen>();
    manager.OpenUI<PopupScreen>();
    const Ref<UICtrlBase> hub = manager.GetUI<HubScreen>()->ctrl;
    EXPECT_FALSE(hub->Object().ActiveSelf());
    EXPECT_EQ(std::ranges::count(heard, "HubScreen.hide"), 1);

    manager.CloseUI<PopupScreen>();
    EXPECT_TRUE(hub->Object().ActiveSelf());
    // No frame runs in this test, so Hub's ordinary first show has not happened either. The count
    // stays 0 unless resuming itself calls the hook.
    EXPECT_EQ(std::ranges::count(heard, "HubScreen.show"), 0) << "a resumed screen gets no show hook";

    // A resident screen that hides residents stays up itself and leaves the normal screens alone.
    manager.OpenUI<DockScreen>();
    // Orders are counted per priority: Dock is the first resident and gets 201, although Hub is
    // already open with 101.
    EXPECT_EQ(manager.GetUI<DockScreen>()->order, 201);
    EXPECT_TRUE(manager.GetUI<DockScreen>()->ctrl->Object().ActiveSelf());
    EXPECT_TRUE(hub->Object().ActiveSelf());
}

TEST_F(ScreenManagerTest, AFullScreenDialogFreezesTheBackground) {
    std::vector<bool> shots;
    EventManager::OnUIScreenShot.AddEventListener([&](bool isShown) { shots.push_back(isShown); });
    manager.OpenUI<HubScreen>();
    manager.OpenUI<FreezeScreen>();
    RunFrames(1);
    EXPECT_TRUE(manager.screenShot()->IsEnabled());
    EXPECT_TRUE(manager.GetUI<FreezeScreen>()->ctrl->Object().ActiveSelf());
    EXPECT_FALSE(manager.GetUI<HubScreen>()->ctrl->Object().ActiveSelf());

    manager.CloseUI<FreezeScreen>();
    // Closing switches the picture off at once, without waiting for a frame.
    EXPECT_FALSE(manager.screenShot()->IsEnabled());
    EXPECT_THAT(shots, testing::ElementsAre(true, false));

    // Closed before the end of its first frame, the dialog leaves no frozen picture behind.
    RunFrames(1);
    manager.OpenUI<FreezeScreen>();
    manager.CloseUI<FreezeScreen>();
    RunFrames(1);
    EXPECT_FALSE(manager.screenShot()->IsEnabled());
    // The early close still reports `false`, with no `true` before it. Listeners must therefore
    // cope with two `false` in a row.
    EXPECT_THAT(shots, testing::ElementsAre(true, false, false));
    EXPECT_TRUE(manager.GetUI<HubScreen>()->ctrl->Object().ActiveSelf());
}

TEST_F(ScreenManagerTest, TheMaskClosesTheScreenOnlyWhenItMay) {
    manager.OpenUI<PopupScreen>();
    const std::shared_ptr<PopupScreen> popup = manager.GetUI<PopupScreen>();
    ASSERT_TRUE(popup->maskObj);
    // As the first sibling the mask is drawn behind the rest of the view and does not cover its
    // content.
    EXPECT_EQ(popup->maskObj->SiblingIndex(), 0);
    // The flag is read when the mask is pressed, so changing it on an open screen takes effect
    // immediately.
    popup->ctrl->isEnableMaskClose = false;
    popup->maskObj->GetComponent<Button>()->Press();
    EXPECT_TRUE(manager.IsHasUI<PopupScreen>());
    popup->ctrl->isEnableMaskClose = true;
    popup->maskObj->GetComponent<Button>()->Press();
    EXPECT_FALSE(manager.IsHasUI<PopupScreen>());
}

TEST_F(ScreenManagerTest, AScreenClosedInItsFirstFrameIsNeverShown) {
    manager.OpenUI<ShopScreen>();
    manager.CloseUI<ShopScreen>();
    // Two frames give a pending show the chance to arrive; the closed screen must not receive it.
    RunFrames(2);
    EXPECT_THAT(heard, testing::ElementsAre("ShopScreen.load", "ShopScreen.init:none", "ShopScreen.close"));
}

// A screen opened inside a frame, as a reply opens it, is drawn in that frame; were it there at full size, a tap
// on its button would find the button gone to nothing a frame later, when the animation starts.
TEST_F(ScreenManagerTest, AScreenThatGrowsInLooksTappableOnlyWhereATapIsTaken) {
    manager.OpenUI<GrowScreen>();
    const Ref<Button> button = manager.GetUI<GrowScreen>()->FindChild<Button>("btn");
    ASSERT_TRUE(button);
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });
    const Vec2 place(camera.WorldToScreenPoint(button->Object().transform.Position()));
    EXPECT_FALSE(manager.eventSystem().WouldTapReach(button->Object(), place)) << "before its first frame";
    // Lets the animation get far enough for the button to be hit. Tap itself fails the test if
    // something else would take the press.
    RunFrames(20);
    Tap(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScreenManagerTest, MistakesAreLoggedAndLeaveTheKeyUntilClosed) {
    manager.OpenUI<BrokenScreen>();
    EXPECT_EQ(log.TakeErrors("Broken 缺失 UICtrlBase !"), 1);
    // The failed screen still occupies its key, so a second attempt does not load again. Closing
    // it frees the key.
    manager.OpenUI<BrokenScreen>();
    EXPECT_EQ(log.Count("正在加载UI :BrokenScreen"), 1);
    manager.CloseUI<BrokenScreen>();
    EXPECT_FALSE(manager.IsHasUI<BrokenScreen>());

    manager.OpenCSUI("NoSuchScreen");
    EXPECT_EQ(log.TakeErrors("open ui error"), 1);
}

TEST_F(ScreenManagerTest, GroupsCloseTogetherAndQueuedPopupsWaitForTheirMembers) {
    manager.OpenUI<HubScreen>();
    manager.OpenUI<ShopScreen>();
    RunFrames(1);
    UIRegister::Instance().Register(EUIType::Game, "ShopScreen");
    // Shop's view is already marked as Game, and the group still holds a single entry after it is
    // registered by hand.
    EXPECT_EQ(UIRegister::Instance().list[EUIType::Game].size(), 1u);
    UIRegister::Instance().CloseUI(EUIType::Game);
    EXPECT_FALSE(manager.IsHasUI<ShopScreen>());
    EXPECT_TRUE(manager.IsHasUI<HubScreen>());

    UIQueueShower& queue = UIQueueShower::Instance();
    // Makes Hub a member the queue waits for: as long as it is open, panels handed to ShowPanel
    // are held back.
    queue.RegisterUI("HubScreen");
    auto first = std::make_shared<ProbeParam>();
    first->label = "p1";
    queue.ShowPanel("ShopScreen", first);
    queue.ShowPanel("ShopScreen", std::make_shared<ProbeParam>());
    EXPECT_FALSE(manager.IsHasUI<ShopScreen>());
    manager.CloseUI<HubScreen>();
    ASSERT_TRUE(manager.GetUI<ShopScreen>());
    // Closing Hub opens the panel within the same call. The first request supplies the parameter,
    // and the second one for the same panel leaves nothing behind in the queue.
    EXPECT_EQ(manager.GetUI<ShopScreen>()->Param<ProbeParam>()->label, "p1");
    EXPECT_TRUE(queue.showQueue.empty());
}

TEST_F(ScreenManagerTest, SubScreensAreClearedByKindAndWithTheirScreen) {
    manager.OpenUI<HubScreen>();
    const std::shared_ptr<HubScreen> hub = manager.GetUI<HubScreen>();
    const Ref<UISubCtrlBase> view = hub->FindChild("body")->AddComponent<UISubCtrlBase>();
    const auto first = hub->CreateSubScreen<CellScreen>(view, nullptr);
    const auto badge = hub->CreateSubScreen<BadgeScreen>(view, nullptr);
    hub->CreateSubScreen<CellScreen>(view, nullptr);
    EXPECT_EQ(first->parentScreen.Get(), hub.get());
    EXPECT_EQ(hub->GetSubScreen<CellScreen>(), first);

    hub->ClearSubScreens<CellScreen>();
    EXPECT_THAT(hub->subScreenList, testing::ElementsAre(badge));
    // `first` is still held by the test, so the hook comes from the clearing and not from the last
    // pointer going away. The badge shares the view but is of another class and stays.
    EXPECT_EQ(std::ranges::count(heard, "cell.destroy"), 2);
    EXPECT_TRUE(hub->GetSubScreens<CellScreen>().empty());
}

TEST_F(ScreenManagerTest, TheNotchInsetAppliesOnlyToTallScreens) {
    // Height to width is about 2.17, 2 and 2.13, so the limit lies above 2.13. The handler is set
    // again after each resize to apply it to the new size.
    const std::pair<Vec2Int, bool> cases[] = {{{1080, 2340}, true}, {{1080, 2160}, false}, {{640, 1366}, false}};
    for (const auto& [size, hasInset] : cases) {
        Display::Get().Resize(size);
        manager.SetIsEnableMotchHandler(true);
        EXPECT_EQ(manager.uiRoot()->transform.SizeDelta(), hasInset ? Vec2(0, -90) : Vec2(0)) << size.y;
        EXPECT_EQ(manager.screenMask()->ActiveSelf(), hasInset);
    }
    manager.SetIsEnableMotchHandler(false);
    EXPECT_EQ(manager.uiRoot()->transform.SizeDelta(), Vec2(0));
}

TEST_F(ScreenManagerTest, OpeningAnOpenTemplateScreenAgainHandsItTheNewParameter) {
    const Ref<SceneObject> source = Assets::Get().Instantiate("screens/Shop");
    auto first = std::make_shared<ProbeParam>();
    first->label = "first";
    auto second = std::make_shared<ProbeParam>();
    second->label = "second";
    const std::shared_ptr<ShopScreen> shop = manager.OpenUIByLocal<ShopScreen>(source, first);
    EXPECT_EQ(manager.OpenUIByLocal<ShopScreen>(source, second), shop);
    // Unlike OpenUI, which drops the second parameter, this path runs init again on the same
    // screen, without loading it again.
    EXPECT_THAT(heard, testing::ElementsAre("ShopScreen.load", "ShopScreen.init:first", "ShopScreen.init:second"));
}

TEST_F(ScreenManagerTest, AScreenWaitsOutOfSightForItsRepliesAndALateOneClosesIt) {
    NetProtocolTracker& tracker = NetProtocolTracker::Instance();
    tracker.ProtocolRequest("user/info");
    manager.OpenUI<WaitingScreen>();
    const Ref<UICtrlBase> view = manager.GetUI<WaitingScreen>()->ctrl;
    // While it waits, the screen is open and known to the manager, but its view is parked far away
    // along z.
    EXPECT_EQ(view->GetTransform().LocalPosition(), Vec3(0, 0, -10000));
    tracker.ProtocolResponse("user/info", true);
    RunFrames(1);
    EXPECT_EQ(view->GetTransform().LocalPosition(), Vec3(0));
    manager.CloseUI<WaitingScreen>();
    RunFrames(1);

    // The first wait ends with its screen; only the second screen's own time-out closes it.
    tracker.ProtocolRequest("user/info");
    manager.OpenUI<WaitingScreen>();
    manager.CloseUI<WaitingScreen>();
    RunFrames(60);
    manager.OpenUI<WaitingScreen>();
    // At this point the second screen has waited 270 frames, and the first would have waited 330.
    // The second is still open here and closed 60 frames later, so the limit lies between those
    // two numbers and a surviving first wait would have struck by now.
    RunFrames(4 * 60 + 30);
    EXPECT_TRUE(manager.GetUI<WaitingScreen>()) << "a closed screen's wait closed its successor";
    EXPECT_EQ(log.Count("Shop 界面协议等待超时，关闭处理"), 0);
    RunFrames(60);
    EXPECT_FALSE(manager.IsHasUI<WaitingScreen>());
    EXPECT_EQ(log.Count("Shop 界面协议等待超时，关闭处理"), 1);
}
