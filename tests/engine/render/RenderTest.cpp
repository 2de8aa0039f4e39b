/*
 * Sets up the small offscreen scene that the render tests share and builds the mesh of its plain
 * quads. PixelAt runs a frame before it captures, so a change made to a quad or material shows in
 * the next probe.
 */
#include "tests/engine/render/RenderTest.h"

void Quad::BuildMesh(Mesh& mesh) {
    const Color32 tint = Color32::From(color);
    const auto corner = [&](Vec2 at) {
        // The place within the rectangle from 0 to 1, used for both coordinate pairs of the
        // vertex: in {-5, -5, 10, 10} the point (0, 5) gives (0.5, 1).
        const Vec2 local = (at - rect.Min()) / rect.Size();
        return Vertex{GetTransform().TransformPoint({at, 0}), local, tint, local};
    };
    mesh.AddQuad(
        {corner(rect.Min()), corner({rect.x, rect.Max().y}), corner(rect.Max()), corner({rect.Max().x, rect.y})});
}

RenderTest::RenderTest(const AssetTexts& extraAssets)
    : EngineTest(extraAssets, [](EngineOptions& options) {
          options.graphics = GraphicsMode::Offscreen;
          options.size = {40, 40};
      }) {
    const auto object = SceneObject::Create("camera");
    // Ten units in front of the plane z = 0, where the quads lie by default.
    object->transform.SetPosition({0, 0, -10});
    camera = object->AddComponent<Camera>();
}

Ref<Quad> RenderTest::AddQuad(Rect rect, Color color, int order, Ref<SceneObject> parent) {
    Ref<Quad> quad = SceneObject::Create("quad", parent)->AddComponent<Quad>();
    quad->rect = rect;
    quad->color = color;
    quad->order = order;
    return quad;
}

Color32 RenderTest::PixelAt(Vec2Int fromTopLeft) {
    RunFrames(1);
    const std::shared_ptr<Texture> picture = Renderer::Get().Capture();
    const uint8_t* pixel =
        &picture->Pixels()[(static_cast<size_t>(fromTopLeft.y) * picture->Size().x + fromTopLeft.x) * 4];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}
