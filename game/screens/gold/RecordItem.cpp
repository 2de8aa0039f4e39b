/*
 * Fills one row's texts: the title from the SDK configuration on waking, the amount and the
 * outcome through Init.
 */
#include "game/screens/gold/RecordItem.h"

#include "game/bridge/SdkMain.h"

REGISTER_COMPONENT(RecordItem);

void RecordItem::Awake() {
    Txt_Name->text = SdkMain::Instance().sdkConfig.product_name + "提现";
}

void RecordItem::Init(const std::string& nMoneny, const std::string& status) {
    Txt_Moneny->text = nMoneny + "元";
    Txt_Sur->text = status == "fail_payment" ? "提现失败" : "提现成功";
}
