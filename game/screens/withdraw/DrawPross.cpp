#include "game/screens/withdraw/DrawPross.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "game/core/GameDataManager.h"

REGISTER_COMPONENT(DrawPross);

namespace {

std::string AmountText(double reward) {
    return "可提现<color=\"#F92E2C\">" + ToText(reward) + "元</color>";
}

} // namespace

void DrawPross::OnEnable() {
    Log::Info("红包面板");
    Txt_DrawTips->SetActive(false);
    Slider->SetActive(false);
    const WithdrawTipsInfo& info = GameDataManager::Instance().withdrawInfo;
    if (!info.bStage && !info.bDraw)
        return;
    Txt_DrawTips->SetActive(true);
    Slider->SetActive(true);
    const std::string tips =
        info.bStage ? info.NextDraw_Tips + AmountText(info.drawReward) : AmountText(info.drawReward);
    if (const Ref<Text> text = Txt_DrawTips->GetComponent<Text>())
        text->text = tips;
    if (const Ref<::Slider> slider = Slider->GetComponent<::Slider>())
        slider->SetValue(info.bStage ? info.WithdrawValue : 1);
}
