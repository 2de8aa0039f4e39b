/*
 * Keeps the balance on the money bar current, posts cleared rewards, and shows the tips and flying
 * icons that go with them. The balance arrives through OnCurrencyDataChanged. Each flying icon
 * ends by broadcasting OnRedpackFlyToCurrencyCB, which the helper created here answers with the
 * flash, so the flight and the flash are joined only by that event.
 */
#include "game/screens/currency/CurrencyPanelScreen.h"

#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/tween/Tweens.h"
#include "framework/core/CoroutineMgr.h"
#include "framework/core/Scheduler.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/EncryptionData.h"
#include "game/core/EventManager.h"
#include "game/core/EventManagerEx.h"
#include "game/core/GameGlobeData.h"
#include "game/core/backend/NetTool.h"
#include "game/screens/currency/PostRewardClear.h"
#include "game/screens/hub/MainPanelScreen.h"

REGISTER_COMPONENT(CurrencyPanelCtrl);
REGISTER_SCREEN(CurrencyPanelScreen);

namespace {

// Six icons 0.05 seconds apart: the last one starts about 0.25 seconds after the first.
constexpr int coinCount = 6;
constexpr float coinInterval = 0.05f;

} // namespace

void CurrencyPanelScreen::OnLoadSuccessed() {
    mCtrl = View<CurrencyPanelCtrl>();
    mParam = Param<CurrencyParam>();
    // Needs `mCtrl`, whose particle list the helper copies in its constructor.
    helper = std::make_unique<CurrencyPanelEffectHelper>(mCtrl);
    mCtrl->btn_WithDraw->onClick.AddListener({this, &CurrencyPanelScreen::OnWithDraw});
    EventManagerEx::OnCurrencyDataChanged.AddEventListener({this, &CurrencyPanelScreen::RefreshData});
    GameGlobeData::Instance().UpdatePlayerData();
    EventManagerEx::OnWithDrawBtnClick.BroadcastMessage();
    // Shows the current value directly, so the text does not depend on a change event having been
    // sent.
    RefreshData(GameGlobeData::Instance().currencyData._value);
}

void CurrencyPanelScreen::OnInit() {
    mCtrl->txt_rewardtext->text.clear();
}

void CurrencyPanelScreen::OnWithDraw() {
    GameUIManager::Instance().OpenCSUI("WithDrawPanelScreen");
}

// `num` goes to the backend and `value` into the tip. The tip waits only for `tipDelay`, not for
// the reply, which is ignored.
void CurrencyPanelScreen::SetData(int value, int num) {
    mCtrl->txt_rewardtext->text.clear();
    PostReward(num);
    Scheduler::DaleyScheduler(tipDelay, Weak([this, value] { ShowEffect(std::to_string(value)); }));
}

void CurrencyPanelScreen::PostReward(int num) {
    const PostRewardClear body{.star = num, .st = EncryptionData().ToString()};
    CoroutineMgr::Instance().StartCoroutine(
        EWorkType::Net, NetTools::HttpPostConnect<PostRewardClear, Res_RewardClear>(std::string(rewardUrl), body,
                                                                                    [](const Res_RewardClear&) {}, {}));
}

void CurrencyPanelScreen::RefreshData(double va) {
    mCtrl->txt_currencyCount->text = ToFixed(va, 2) + "元 ";
}

// The tip hangs on a button of the hub, so without an open hub nothing is shown.
void CurrencyPanelScreen::ShowEffect(const std::string& txt) {
    if (const auto hub = GameUIManager::Instance().GetUI<MainPanelScreen>())
        MainPanelScreen::PlayTipsAni({-148, -42}, &hub->View<MainPanelCtrl>()->btn_TopDraw->Object(), "+" + txt,
                                     "obj_TxtTips");
}

void CurrencyPanelScreen::ShowCoinEffect(std::optional<Vec2> position, CurretType curretType, Vec3 target) {
    Vec2 start{0};
    if (position) {
        const std::optional<Vec2> local =
            GameUIManager::Instance().uiCamera().ScreenToLocalPointIn(mCtrl->Object().transform, *position);
        // Without a position, or when it cannot be converted, the icons start from the local
        // origin.
        start = local.value_or(Vec2{0});
    }
    const bool isRed = curretType == CurretType::Red;
    // Red packets start 100 to the right and the other kinds 100 to the left, both 100 lower: from
    // the origin, (100, -100) or (-100, -100).
    start += isRed ? Vec2{100, -100} : Vec2{-100, -100};
    const Ref<Image> icon = isRed ? mCtrl->img_Red : curretType == CurretType::Shoe ? mCtrl->img_Shoe : mCtrl->img_Gold;
    CoroutineMgr::Instance().StartCoroutine(EWorkType::UI, PlayCoins(mCtrl, icon, start, target));
}

// The parameters are taken by value because they must outlive the waits. View and icon are tested
// before each icon, as the bar can be gone by then.
Routine CurrencyPanelScreen::PlayCoins(Ref<CurrencyPanelCtrl> view, Ref<Image> icon, Vec2 start, Vec3 target) {
    for (int i = 0; i < coinCount; ++i) {
        if (!view || !icon)
            co_return;
        Fly(*view, *icon, start, target);
        co_await WaitForSeconds(coinInterval);
    }
}

void CurrencyPanelScreen::Fly(CurrencyPanelCtrl& view, const Image& icon, Vec2 start, Vec3 target) {
    const Ref<SceneObject> coin = Instantiate(&icon.Object(), &view.Object());
    coin->transform.SetLocalPosition(Vec3{0});
    Random& random = Random::Get();
    // Spreads the icons around the start, so the six do not lie on top of each other.
    const Vec2 scatter{random.Range(-100, 100), random.Range(-100, 100)};
    coin->transform.SetAnchoredPosition(start + scatter);
    coin->SetActive(true);
    const Ref<Image> image = coin->GetComponent<Image>();
    // Made transparent before the fade, which would otherwise have nothing to bring in.
    image->color.a = 0;
    TweenFade(*image, 1, 0.3f);
    const float dropTo = coin->transform.AnchoredPosition().y - 30;
    // The icon sinks by 30 for 1 second, then flies to the target in 0.6. Both moves ignore the
    // time scale.
    MakeSequence()
        .Append(TweenAnchorPosY(*coin, dropTo, 1).SetEase(Ease::InOutQuart).SetUnscaled())
        .Append(TweenMove(*coin, target, 0.6f).SetUnscaled())
        .AppendCallback([coin] {
            // Sent before the test of the icon, so the landing is announced even if the icon is
            // already gone.
            Game::EventManager::OnRedpackFlyToCurrencyCB.BroadcastMessage();
            if (coin)
                coin->Destroy();
        })
        .SetTarget(*coin);
}
