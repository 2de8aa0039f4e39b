#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

/// Greys the image on its object with a material of its own: on creation, and on `Apply` until `UnApply`.
class UIGrey : public Component {
public:
    static constexpr std::string_view greyShader = "Custom/UIGrey";
    static constexpr std::string_view defaultShader = "UI/Default";

    Ref<Image> img;

    COMPONENT_FIELDS(Component, img)

    /// Gives the image a new grey material.
    void Apply();

    /// Takes the image again and gives it a new material of the plain UI look.
    void UnApply();

protected:
    void Awake() override;
};
