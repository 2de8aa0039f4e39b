/*
 * Keeps a screen-space root canvas filling its camera's view, and answers which order and camera
 * apply to what lies below a canvas. Nested canvases hand these questions up through
 * `ParentCanvas`, which skips disabled canvases, so a canvas below a disabled one may act as a
 * root. `Place` does the fitting and may run repeatedly: on enabling, in `LateUpdate` and on a new
 * scale factor.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Display.h"

REGISTER_COMPONENT(Canvas);

int Canvas::EffectiveSortingOrder() const {
    const Canvas* parent = ParentCanvas();
    return overrideSorting || !parent ? sortingOrder : parent->EffectiveSortingOrder();
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    while (Canvas* parent = root->ParentCanvas())
        root = parent;
    return *root;
}

Camera* Canvas::EventCamera() const {
    const Canvas* parent = ParentCanvas();
    if (parent)
        return parent->EventCamera();
    if (worldCamera)
        return worldCamera.Get();
    return Camera::Main().Get();
}

void Canvas::SetScaleFactor(float factor) {
    // The negated comparison refuses NaN as well as zero and negative factors, which would spoil
    // the division in `Place`.
    if (!(factor > 0) || factor == scaleFactor)
        return;
    scaleFactor = factor;
    Place();
}

void Canvas::SetReferencePixelsPerUnit(float pixelsPerUnit) {
    if (pixelsPerUnit > 0)
        referencePixelsPerUnit = pixelsPerUnit;
}

Canvas* Canvas::Of(const SceneObject& object) {
    for (const SceneObject* node = &object; node; node = node->Parent())
        for (const auto& component : node->Components())
            if (auto* canvas = ComponentAs<Canvas>(component.get()); canvas && canvas->IsEnabled())
                return canvas;
    return nullptr;
}

void Canvas::OnEnable() {
    Place();
}

void Canvas::LateUpdate() {
    Place();
}

void Canvas::Place() {
    if (renderMode != CanvasRenderMode::ScreenSpaceCamera || ParentCanvas() || !Display::IsRunning())
        return;
    const Vec2 display = Display::Get().Size();
    if (display.x <= 0 || display.y <= 0)
        return;
    Transform& transform = GetTransform();
    transform.SetPivot(Vec2(0.5f));
    // For a display 1000 high, scale factor 2 and half extent 5, the rectangle is 500 high and a
    // unit measures 2 * 5 / 1000 * 2 = 0.02, so the canvas spans the 10 world units in view.
    transform.SetSize(display / scaleFactor);
    const Camera* camera = EventCamera();
    if (!camera)
        return;
    // The world size of one display pixel on the plane, times the pixels in a canvas unit.
    const float unit = 2 * camera->HalfExtentAt(planeDistance).y / display.y * scaleFactor;
    const SceneObject* parent = Object().Parent();
    const Vec3 parentScale = parent ? parent->transform.WorldScale() : Vec3(1);
    // The parent's scale is divided out below; with a zero there, the canvas keeps its last scale
    // and position.
    if (parentScale.x == 0 || parentScale.y == 0)
        return;
    transform.SetLocalScale(Vec3(unit / parentScale.x, unit / parentScale.y, 1));
    // Going through the parent's inverse may round differently each frame; a change that small would still make
    // every graphic below build its mesh again.
    const Vec3 target = camera->GetTransform().Position() + Vec3(0, 0, planeDistance);
    if (glm::distance(transform.Position(), target) > 1e-5f * (1 + glm::length(target)))
        transform.SetPosition(target);
}

Canvas* Canvas::ParentCanvas() const {
    const SceneObject* parent = Object().Parent();
    return parent ? Of(*parent) : nullptr;
}
