#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

/// Rounds the corners of the image on its object through a material of "Custom/RoundMask", which it makes unless
/// one is given and keeps in step with the rectangle's size. The material it holds goes with it.
class RoundRectImage : public Component {
public:
    static constexpr std::string_view shader = "Custom/RoundMask";

    Ref<Image> img;

    /// The corners' radius, in canvas units.
    float angle = 0;
    std::shared_ptr<Material> material;

    COMPONENT_FIELDS(Component, img, angle, material)

    /// Sets up again, as at creation, and writes the radius.
    void Apply();

protected:
    void Awake() override { SetUp(); }
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void SetUp();
    void WriteSize();

    Vec2 writtenSize{-1};
};
