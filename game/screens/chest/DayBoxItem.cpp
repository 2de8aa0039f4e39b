/*
 * RefreshItem only stores a prize's text and amount; the label stays unchanged until SetTxt_Count
 * writes them.
 */
#include "game/screens/chest/DayBoxItem.h"

#include "engine/base/Format.h"

REGISTER_COMPONENT(DayBoxItem);

void DayBoxItem::RefreshItem(const std::string& Rewad, double value) {
    str = StrFirst + Rewad + StrLast;
    reward = value;
}

void DayBoxItem::SetTxt_Count() {
    if (img_Icon)
        img_Icon->SetActive(true);
    if (!Txt_Count)
        return;
    // Thousands are cut, not rounded: 1999 shows as 1K between the fixed texts.
    Txt_Count->text =
        reward < 1000 ? str : Format("{0}{1}K{2}", StrFirst, static_cast<int64_t>(reward) / 1000, StrLast);
}
