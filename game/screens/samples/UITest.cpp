/*
 * Lets a load-test tile change its picture and give itself back when tapped.
 */
#include "game/screens/samples/UITest.h"

#include "engine/ui/Image.h"
#include "framework/core/VintaroHelper.h"

REGISTER_COMPONENT(UITest);

void UITest::Start() {
    if (btn)
        btn->onClick.AddListener({this, &UITest::OnClick});
}

void UITest::SetSprite(std::shared_ptr<Sprite> sprite) {
    // Without a button, or with a target graphic that is not an Image, nothing changes.
    if (Image* image = btn ? dynamic_cast<Image*>(btn->targetGraphic.Get()) : nullptr)
        image->sprite = std::move(sprite);
}

void UITest::OnClick() {
    VintaroHelper::Instance().ReleaseInstance(&Object());
}
