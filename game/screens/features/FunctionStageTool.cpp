/*
 * Paints the feature captions, turns the glows and handles the daily claim in two unconnected
 * halves. UpdateDayInfo stores the count that a tap checks before ShowAd tracks it. Receive sends
 * the claim itself, and a granted reply leads to the pop-up and a refetch of the feature states.
 */
#include "game/screens/features/FunctionStageTool.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "game/bridge/SdkEventConst.h"
#include "game/bridge/TaAPIHelper.h"
#include "game/core/backend/GetGameDataControl.h"
#include "game/core/backend/NetTool.h"
#include "game/core/backend/NetToolConst.h"
#include "game/screens/reward/RedBagGoldAni.h"
#include "game/screens/tools/UITools.h"

REGISTER_COMPONENT(FunctionStageTool);

void FunctionStageTool::Start() {
    if (btn_DayRewad)
        btn_DayRewad->onClick.AddListener({this, &FunctionStageTool::OnDayRewad});
}

// The step is fixed per frame and not scaled by time, so the turning speed follows the frame rate.
// A glow that is not set is skipped.
void FunctionStageTool::Update() {
    for (const Ref<SceneObject>& glow : {LevelLightBg, DayBoxLightBg, LightBg})
        if (glow)
            glow->transform.Rotate(Vec3(0, 0, 0.2f));
}

void FunctionStageTool::UpdateLevelStage(int nLevelRewad) {
    Txt_LevelTips->text = "最高" + std::to_string(nLevelRewad) + "元";
}

void FunctionStageTool::UpdateBoxStage(bool Stage) {
    Txt_BoxStage->text = "可领取";
    obj_BoxStage->SetActive(Stage);
}

void FunctionStageTool::UpdateDayInfo(int remain, double balance) {
    Txt_DayCount->text = std::to_string(remain) + "/10";
    Txt_DayRewad->text = ToText(balance) + "<size= 14>元</size>";
    // Set without notifying, so that painting the count does not run the slider's change
    // listeners.
    Slider->SetValueWithoutNotify(static_cast<float>(remain));
    obj_RestTip->SetActive(remain == 0);
    remain_times = remain;
}

void FunctionStageTool::OnDayRewad() {
    if (remain_times <= 0) {
        UITools::OpenUIFlapScreen("今日次数已用完");
        return;
    }
    ShowAd();
}

void FunctionStageTool::ShowAd() {
    TaAPIHelper::Track(SdkEventConst::DAILY_REPACK_CLICK,
                       {{"redpack_reward", reward}, {"reward_counts", static_cast<int32_t>(remain_times)}});
}

void FunctionStageTool::Receive() {
    // The reply needs nothing of this component, so it is handled even when the component is gone.
    const std::string before = reward;
    // Captures a copy of the balance text taken before the request, not the component. With "3.5"
    // before and "3.8" in the reply, the gain shown is 0.3.
    Action<const DayRedData&> onReply = [before](const DayRedData& reply) {
        if (!reply.IsGranted()) {
            Log::Warning("The daily red packet's claim was refused with status {0}", reply.status);
            return;
        }
        const std::optional<float> gain = reply.Gain(ParseDouble(before).value_or(0));
        if (!gain)
            return;
        RedBagGoldAni::LoadGetTipPanel(2, *gain, 0);
        GetGameDataControl::Instance().UpdateFurnctioStage();
    };
    NetTool::GetAsync<DayRedData>(NetToolConst::GET_DAYRED, onReply, nullptr);
}
