#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/core/SingletonMono.h"
#include "game/screens/features/DayRedData.h"

/// An older component form of the feature entries, which nothing in the game places. Its glows turn every
/// frame; its claim button tracks the click and plays no ad, so its reward path is started only by a caller of
/// `Receive`.
class FunctionStageTool : public SingletonMono<FunctionStageTool> {
public:
    Ref<Text> Txt_LevelTips;
    Ref<Text> Txt_BoxStage;
    Ref<Text> Txt_DayCount;
    Ref<Text> Txt_DayRewad;
    Ref<Button> btn_DayRewad;
    Ref<SceneObject> LightBg;
    Ref<SceneObject> LevelLightBg;
    Ref<SceneObject> DayBoxLightBg;
    Ref<SceneObject> obj_RestTip;
    Ref<SceneObject> obj_BoxStage;
    Ref<::Slider> Slider;
    int remain_times = 0;

    /// The balance in yuan as text, against which a claim's gain is measured; nothing sets it.
    std::string reward;

    COMPONENT_FIELDS(Component, Txt_LevelTips, Txt_BoxStage, Txt_DayCount, Txt_DayRewad, btn_DayRewad, LightBg,
                     LevelLightBg, DayBoxLightBg, obj_RestTip, obj_BoxStage, Slider, remain_times, reward)

    void UpdateLevelStage(int nLevelRewad);
    void UpdateBoxStage(bool Stage);
    void UpdateDayInfo(int remain_times, double reward);

    /// Tracks the click of the claim button; it plays no ad.
    void ShowAd();

    /// Asks for the claim, then shows the gain and refetches the feature states.
    void Receive();

protected:
    void Start() override;
    void Update() override;

private:
    void OnDayRewad();
};
