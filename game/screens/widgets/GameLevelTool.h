#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "game/screens/tools/ButtonEx.h"

#include <array>

/// The withdraw-progress widget: how many levels are left before the next withdrawal chance, or a button to
/// claim it.
class GameLevelTool : public Component {
public:
    static constexpr std::array<std::string_view, 2> documentConfig{
        "距离下次<color=#FDE554>提现</color>机会,还差<color=#FDE554>{0}</color>关",
        "快来点击按钮<color=#FDE554>提现</color>吧~"};

    Ref<Text> LevelTips_txt;
    Ref<Slider> slider;
    Ref<ButtonEx> Withdraw_btn;

    /// Fills the widget from the player record and the withdrawal flags.
    void UpdateLevelData();

    /// With `bDraw` the claim; otherwise the share of the levels done, `CurStage_Num` of `TargetStage_Num`. A target
    /// of zero or less shows an empty bar.
    void SetWithdrawItemInfo(bool bDraw, int CurStage_Num, int TargetStage_Num);

    void ButtonEvent();

    COMPONENT_FIELDS(Component, LevelTips_txt, slider, Withdraw_btn)

protected:
    void Awake() override;

private:
    void SetButton(std::string_view sprite, std::string_view label);
};
