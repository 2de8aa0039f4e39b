/*
 * Fills one ticker item from ready values: "王", "李" and "Frame 7" give the name "王***李" and the
 * sprite "Art/Icon/Frame 7.png".
 */
#include "game/screens/ticker/Bullet.h"

#include "engine/assets/Assets.h"
#include "engine/base/Format.h"

REGISTER_COMPONENT(Bullet);

void Bullet::SetTxt(const std::string& name_first, const std::string& name_last, const std::string& str,
                    float nMoneny) {
    Icon->sprite = Assets::Get().Load<Sprite>("Art/Icon/" + str + ".png");
    Txt_Icon->text = name_first + "***" + name_last;
    Txt_Moneny->text = Format("{0}元", nMoneny);
}
