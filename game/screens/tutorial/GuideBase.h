#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"

#include <array>
#include <memory>

/// A highlight shape: cuts a hole around a target in the material of the image on its object. The hole's centre
/// and size are in canvas-local units around the canvas's centre. The scaled form opens the hole at a multiple of
/// its size and shrinks it onto the target over a time in seconds. The hole follows its target while the target
/// moves, such as on a page that is still sliding in.
class GuideBase : public Component {
public:
    std::shared_ptr<Material> material;
    Vec2 center{0};
    Ref<SceneObject> target;

    /// Lower left, upper left, upper right, lower right of the target, in canvas-local units.
    std::array<Vec2, 4> targetCorners{};
    float timer = 0;
    float time = 0;
    bool isScaling = false;

    COMPONENT_FIELDS(Component, time)

    /// Places the hole on the target at its own size.
    virtual void Guide(const Canvas& canvas, const Ref<SceneObject>& target);

    /// Places the hole on the target, opening at `scale` times its size and shrinking to it in `time` seconds.
    virtual void Guide(const Canvas& canvas, const Ref<SceneObject>& target, float scale, float time);

protected:
    void Update() override;

    /// Sets the hole's size on the material: its real size at 1, the starting size at 0.
    virtual void ApplySize(float blend) = 0;

    /// Takes the hole's real size from the target's corners, and its starting size as `scale` times that.
    virtual void MeasureTarget(float scale) = 0;

    /// The target's width and height in canvas-local units.
    Vec2 TargetSize() const;

private:
    void TakeCorners();

    Ref<Canvas> canvas;
    float startScale = 1;
};
