#pragma once

#include "framework/ui/ScreenBase.h"
#include "game/screens/currency/CurrencyPanelEffectHelper.h"
#include "game/screens/currency/CurrencyParam.h"
#include "game/screens/tools/CurretType.h"

#include <optional>

/// The money bar at the top of the play screen: the local balance, the way to the withdrawal page, the post of
/// each clear's reward with its rising tip, and the icons that fly into the bar. It opens once, with the hub, and
/// stays open.
class CurrencyPanelScreen final : public ScreenBase {
public:
    explicit CurrencyPanelScreen(std::shared_ptr<ScreenParameter> param)
        : ScreenBase("CurrencyPanel", std::move(param)) {}

    /// After a clear: posts the number of tiles cleared, and 1.5 s later shows "+" and the reward under the hub's
    /// top draw button. The reward shown is the board's; the reply does not change it.
    void SetData(int value, int num);

    /// Six icons of the kind, one every 0.05 s, scatter around the start, drop, and fly to `target` (a world
    /// point); each landing raises `OnRedpackFlyToCurrencyCB`. `position` is a screen point in pixels; without
    /// it the icons start around the bar's middle.
    void ShowCoinEffect(std::optional<Vec2> position, CurretType curretType, Vec3 target);

    /// The balance in yuan, with two decimals, then "元 ".
    void RefreshData(double va);

    /// "+" and the text, rising under the hub's top draw button.
    void ShowEffect(const std::string& txt);

    /// Posts the clear of `num` tiles for its reward; the reply reaches the typed listeners of `Res_RewardClear`.
    void PostReward(int num);

    void RefreshPage(double /*reward*/) {}

    static constexpr float tipDelay = 1.5f;
    static constexpr std::string_view rewardUrl = "/murn_toka/wechat_user/update_user_reward";

protected:
    void OnLoadSuccessed() override;
    void OnInit() override;

private:
    static Routine PlayCoins(Ref<CurrencyPanelCtrl> view, Ref<Image> icon, Vec2 start, Vec3 target);
    static void Fly(CurrencyPanelCtrl& view, const Image& icon, Vec2 start, Vec3 target);
    void OnWithDraw();

    Ref<CurrencyPanelCtrl> mCtrl;
    std::unique_ptr<CurrencyPanelEffectHelper> helper;
    std::shared_ptr<CurrencyParam> mParam;
};
