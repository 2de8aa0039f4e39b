#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "tests/support/EngineTest.h"

/// A rectangle of one colour, or of a texture, with everything that the renderer asks of a drawable.
struct Quad : Drawable {
    Rect rect{0, 0, 1, 1};
    int order = 0;
    std::shared_ptr<Texture> texture;
    std::optional<Rect> clip;
    float alpha = 1;

    int SortingOrder() const override { return order; }
    const Texture* MainTexture() const override { return texture.get(); }
    std::optional<Rect> ClipRect() const override { return clip; }
    float InheritedAlpha() const override { return alpha; }

protected:
    void BuildMesh(Mesh& mesh) override;
};

/// An offscreen engine with a 40 x 40 display and one camera that sees the world from -5 to 5 on both axes, so
/// that a pixel is a quarter of a unit.
class RenderTest : public EngineTest {
protected:
    explicit RenderTest(const AssetTexts& extraAssets = {});

    Ref<Quad> AddQuad(Rect rect, Color color, int order = 0, Ref<SceneObject> parent = {});

    /// Draws a frame and gives the pixel at a screen point, counted from the top left.
    Color32 PixelAt(Vec2Int fromTopLeft);

    Ref<Camera> camera;
};
