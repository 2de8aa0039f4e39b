/*
 * Fills one wheel field with a built-in sprite, sized after it is set, and a caption.
 */
#include "game/screens/lottery/LotteryDrawItem.h"

#include "engine/assets/Assets.h"

REGISTER_COMPONENT(LotteryDrawItem);

void LotteryDrawItem::InitInfo(const std::string& Pic, const std::string& Content) {
    img->sprite = Assets::Get().LoadBuiltIn<Sprite>("UI/Lucky/" + Pic);
    img->SetNativeSize();
    txt->text = Content;
}
