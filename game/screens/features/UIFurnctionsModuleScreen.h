#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/ui/ScreenBase.h"
#include "game/screens/features/DayRedData.h"

class Scheduler;
struct DayBoxGuideData;
struct DayRedStageData;
struct DayTaskData;
struct LevelRewadData;

class UIFurnctionsModuleCtrl : public UICtrlBase {
public:
    Ref<Text> Txt_LevelTips;
    Ref<Text> Txt_BoxStage;
    Ref<Text> Txt_DayCount;
    Ref<Text> Txt_DayRewad;
    Ref<Button> btn_DayRewad;
    Ref<Button> btn_Level;
    Ref<Button> btn_DayBox;

    /// The glows behind the level-reward and the chest entries, which turn slowly.
    Ref<SceneObject> LevelLightBg;
    Ref<SceneObject> DayBoxLightBg;

    /// Shown when no daily red packet is left.
    Ref<SceneObject> obj_RestTip;

    /// Shown when a chest can be opened.
    Ref<SceneObject> obj_BoxStage;

    /// The daily red packet's entry.
    Ref<SceneObject> obj_DayRed;

    /// The daily red packets left, 0 to 10.
    Ref<::Slider> Slider;

    COMPONENT_FIELDS(UICtrlBase, Txt_LevelTips, Txt_BoxStage, Txt_DayCount, Txt_DayRewad, btn_DayRewad, btn_Level,
                     btn_DayBox, LevelLightBg, DayBoxLightBg, obj_RestTip, obj_BoxStage, obj_DayRed, Slider)
};

/// The feature entries beside the board: the level rewards, the daily chest and the daily red packet, each shown
/// while its feature is open, decided again at every start of a game. The daily red packet is claimed by
/// watching a rewarded ad while the backend reports claims left.
class UIFurnctionsModuleScreen final : public ScreenBase {
public:
    explicit UIFurnctionsModuleScreen(std::shared_ptr<ScreenParameter> param)
        : ScreenBase("UIFurnctionsModule", std::move(param)) {}

    /// Daily red packets left, from the last daily state.
    int remain_times = 0;

    /// Listens for the replies that fill the entries, and for the start of each game.
    void UpdateFunctionStage();

    /// Shows or hides each entry by whether its feature is open now.
    void UpdateEntries();

    /// The level-reward caption: the highest reward in yuan.
    void UpdateLevelStage(int nLevelRewad);

    /// Whether a chest can be opened.
    void UpdateBoxStage(bool Stage);

    /// Claims left and the player's balance in yuan.
    void UpdateDayInfo(int remain_times, double reward);

    /// Plays the rewarded ad of the daily red packet, whose completion claims it.
    void ShowAd();

    /// Grants a claim whose reply succeeded: `reward` is the balance after it, as text. The pop-up shows the
    /// packet: that balance less the player record's balance before the claim.
    void ShowAdCallBack(const std::string& reward, const DayRedData& reply);

    /// Turns the glows a little.
    void Update();

protected:
    void OnLoadSuccessed() override;
    void OnClose() override;

private:
    void OnLevelRewad(const LevelRewadData& data);
    void OnDayBoxGuide(const DayBoxGuideData& data);
    void OnDayRedStage(const DayRedStageData& data);
    void OnDayTask(const DayTaskData& data);
    void OnDayRewad();
    void OnDayBox();
    void OnLevel();
    void Receive();

    /// Asks for the daily state, and claims once it has arrived.
    void AskDayInfoThenClaim();

    Ref<UIFurnctionsModuleCtrl> m_Ctrl;
    std::shared_ptr<Scheduler> glowTimer;

    /// The packet's amount in yuan from the last daily state.
    double reward = 0;

    /// Whether a daily state has arrived, so that `remain_times` is the backend's count and not the default.
    bool isDayInfoKnown = false;

    /// Whether a tap has asked for the daily state and its answer is still on the way.
    bool isDayInfoAsked = false;
};
