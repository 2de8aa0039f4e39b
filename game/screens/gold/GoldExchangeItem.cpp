/*
 * Writes one row's captions: Init(5, 1000, true) gives "5关" and a red "1000:1".
 */
#include "game/screens/gold/GoldExchangeItem.h"

REGISTER_COMPONENT(GoldExchangeItem);

void GoldExchangeItem::Init(int Stage_num, int Exchange, bool bIsNow) {
    Txt_pass->text = std::to_string(Stage_num) + "关";
    Txt_Exchange->text =
        std::string(bIsNow ? "<color=\"#FD4242\">" : "<color=\"#0A476E\">") + std::to_string(Exchange) + ":1</color>";
}
