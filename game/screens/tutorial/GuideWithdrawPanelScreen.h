#pragma once

#include "engine/scene/Routine.h"
#include "framework/ui/ScreenBase.h"

#include <vector>

class GuideWithdrawPanelCtrl : public UICtrlBase {
public:
    Ref<SceneObject> LightBg;

    /// The local positions that the small and the big effect visit in turn.
    std::vector<Vec2> smallEffectPoint;
    std::vector<Vec2> bigEffectPoint;

    /// The small and the big effect.
    std::vector<Ref<SceneObject>> effectPre;

    COMPONENT_FIELDS(UICtrlBase, LightBg, smallEffectPoint, bigEffectPoint, effectPre)
};

/// The teaser of the first withdrawal: its effects hop between their points, and after 7.5 s it closes and opens
/// the automatic-withdrawal notice. A tap on its mask does nothing.
class GuideWithdrawPanelScreen final : public ScreenBase {
public:
    explicit GuideWithdrawPanelScreen(std::shared_ptr<ScreenParameter> param)
        : ScreenBase("GuideWithdrawPanel", std::move(param)) {}

protected:
    void OnLoadSuccessed() override;
    void OnInit() override;
    void OnClickMask() override {}

private:
    Routine MoveEffects();
    Routine CloseLater();

    Ref<GuideWithdrawPanelCtrl> mCtrl;
    RoutineHandle effects;
};
