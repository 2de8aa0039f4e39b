#pragma once

#include "engine/base/Action.h"
#include "engine/scene/Component.h"
#include "engine/ui/RaycastFilter.h"
#include "framework/ui/guide/GuideData.h"

#include <array>

class Image;
class Material;
struct PointerEventData;

/// The dark full-screen layer of a hollow guide with a cut-out around its target. Taps inside the cut-out pass
/// through to what lies below; without a target every tap hits the layer. The cut-out opens at four times its
/// size and shrinks to `scale` over `scaleDuration` seconds. Positions are in canvas units around the centre.
class GuideMask : public Component, public RaycastFilter {
public:
    /// The rectangle to cut out.
    Ref<SceneObject> target;
    EGuideType type = EGuideType::Rect;
    float scale = 1;
    float scaleDuration = 0;
    Ref<Image> imgBg;
    Vec2 center{0};

    /// Bottom left, top left, top right, bottom right of the target, in canvas units.
    std::array<Vec2, 4> targetCorners{};

    COMPONENT_FIELDS(Component, target, type, scale, scaleDuration)

    /// Listens to clicks on the mask's image.
    void AddClickListener(const Action<PointerEventData&>& handler);
    void RemoveClickListener(const Action<PointerEventData&>& handler);

    /// Applies the cut-out size for the factor.
    void SetSize(float factor);

    bool IsRaycastLocationValid(Vec2 screen, const Camera* camera) const override;

protected:
    void Awake() override;
    void Start() override;

private:
    void ComputeCorners();
    Material* SharedMaterial() const;
};
