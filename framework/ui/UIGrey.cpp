/*
 * Swaps the material of the image on its own object between the grey and the default shader;
 * without an image nothing happens.
 */
#include "framework/ui/UIGrey.h"

REGISTER_COMPONENT(UIGrey);

void UIGrey::Awake() {
    img = Object().GetComponent<Image>();
    Apply();
}

void UIGrey::Apply() {
    if (img)
        img->material = Material::ForShader(greyShader);
}

void UIGrey::UnApply() {
    img = Object().GetComponent<Image>();
    if (img)
        img->material = Material::ForShader(defaultShader);
}
