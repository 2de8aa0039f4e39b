#pragma once

#include "engine/scene/Routine.h"
#include "framework/ui/ScreenBase.h"
#include "game/core/LuckGiftDrawConfig.h"
#include "game/screens/lottery/LotteryData.h"
#include "game/screens/lottery/LotteryDrawItem.h"
#include "game/screens/tools/ButtonEx.h"

#include <array>
#include <optional>

class LotteryPanelCtrl : public UICtrlBase {
public:
    Ref<ButtonEx> Lottery_btn;
    Ref<ButtonEx> Exit_btn;
    Ref<ButtonEx> btn_Start;
    /// The wheel that turns; its fields are laid out so that the stop angle of draw k puts field k under the
    /// pointer.
    Ref<SceneObject> RollPanel;
    /// The light shown on the chosen field, made under `effect_light_posi`.
    std::string effect_light;
    Ref<SceneObject> effect_light_posi;
    std::vector<Ref<LotteryDrawItem>> lotteryDrawItems;

    COMPONENT_FIELDS(UICtrlBase, Lottery_btn, Exit_btn, btn_Start, RollPanel, effect_light, effect_light_posi,
                     lotteryDrawItems)
};

/// The wheel's stop effect.
class LotteryPanelEffectHelper {
public:
    explicit LotteryPanelEffectHelper(Ref<LotteryPanelCtrl> ctrl) : ctrl(std::move(ctrl)) {}

    Ref<SceneObject> effect;
    Ref<LotteryPanelCtrl> ctrl;

    void Init() {}
    void Close() {}

    /// Lights the field under the pointer.
    void RoteteTerminate();
};

/// The lucky wheel: six prize fields, a draw made here with each row equally likely, a slowing spin that stops on
/// the drawn field, and that field's prize. Every prize ends by closing the wheel.
class LotteryPanelScreen final : public ScreenBase {
public:
    explicit LotteryPanelScreen(std::shared_ptr<ScreenParameter> param)
        : ScreenBase("LotteryPanel", std::move(param)) {}

    /// The angle in degrees, about z, at which the wheel shows draw `draw_id` under its pointer.
    static int AngleFor(int draw_id) { return (draw_id % 100) * 60 - 30; }

    /// The prize table the fields show.
    static std::vector<LuckGiftDrawConfig::LuckGiftDrawInfo> PrizeTable();

    void InitLotteryImage();
    void StartLotteryBtnClick();
    void GetLotteryData();
    void StartButton();
    void DrawStart();
    void InitLotteryInfo();
    Routine StartLottery();
    void PlayAni();
    void WithDrawStartLaunch();
    void PushStartWithdrawTrack(const std::string& sceneID, double Reward);

    std::unique_ptr<LotteryPanelEffectHelper> lotteryPanelEffectHelper;
    Ref<LotteryPanelCtrl> mCtrl;
    std::vector<LuckGiftDrawConfig::LuckGiftDrawInfo> datalist;
    std::optional<LotteryData> lotteryData;
    /// Degrees per second.
    float RotateSpeed = 0;
    bool bIsClick = false;
    int Angle = 0;

protected:
    void OnLoadSuccessed() override;
    void OnInit() override;
    void OnClose() override;

private:
    void OnExit();
    void SetButtons(bool interactable);
    void OnSpinEnd();

    /// The backend's draw, which the wheel is turned for only once it has arrived; throws without one.
    const LotteryData::LotteryInfo& TheDraw() const;

    RoutineHandle spin;
};
