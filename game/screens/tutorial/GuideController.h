#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/ui/RaycastFilter.h"

#include <memory>

class Canvas;
class GuideBase;
class CircleGuide;
class Image;
class RectGuide;

/// The highlight of the tutorial overlay, on its dim image: cuts a round or rectangular hole around a target and
/// lets taps inside the target's rectangle through to what lies below. Without a target the image takes every tap.
class GuideController : public Component, public RaycastFilter {
public:
    NAMED_MEMBER_ENUM(GuideType, Rect = 0, Circle = 1);

    Ref<CircleGuide> circleGuide;
    Ref<RectGuide> rectGuide;
    std::shared_ptr<Material> rectMat;
    std::shared_ptr<Material> circleMat;
    Ref<Image> mask;
    Ref<SceneObject> target;

    COMPONENT_FIELDS(Component, rectMat, circleMat)

    /// Cuts the hole of that shape around the target at the target's size.
    void Guide(const Canvas& canvas, const Ref<SceneObject>& to, GuideType type);

    /// Cuts the hole opening at `scale` times the target's size and shrinking onto it in `time` seconds.
    void Guide(const Canvas& canvas, const Ref<SceneObject>& to, GuideType type, float scale, float time);

    bool IsRaycastLocationValid(Vec2 screen, const Camera* camera) const override;

protected:
    void Awake() override;

private:
    /// The shape of the type, switched on with its material; the other shape is switched off. Null for an
    /// unknown type or a controller that did not initialise.
    GuideBase* Choose(GuideType type);
};
