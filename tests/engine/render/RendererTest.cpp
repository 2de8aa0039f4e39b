/*
 * Checks the renderer through two things it exposes: the number of draw calls and the pixels of a
 * captured frame. The tests add coloured or textured quads to the 40 x 40 scene of RenderTest and
 * probe chosen pixels, which also draws a frame. Tests that loop over cases destroy their objects
 * at the end of each round, since leftovers would add to the next count or cover the next picture.
 * World y points up and pixel rows run down, so world (0, 0) is at pixel (20, 20).
 */
#include "engine/render/Renderer.h"

#include "engine/base/Files.h"
#include "tests/engine/render/RenderTest.h"

namespace {

constexpr Color red{1, 0, 0, 1};
constexpr Color green{0, 1, 0, 1};
constexpr Color blue{0, 0, 1, 1};
constexpr Color32 red32{255, 0, 0, 255};
constexpr Color32 green32{0, 255, 0, 255};
constexpr Color32 blue32{0, 0, 255, 255};
constexpr Color32 black32{0, 0, 0, 255};

constexpr Rect wholeView{-5, -5, 10, 10};

// Every call makes a new texture, so two calls with the same colour still give two different
// pages.
std::shared_ptr<Texture> Plain(Color32 color) {
    return std::make_shared<Texture>(Vec2Int(1), std::vector<uint8_t>{color.r, color.g, color.b, color.a});
}

using RendererTest = RenderTest;

} // namespace

TEST_F(RendererTest, DrawablesOfOnePageMaterialAndClipShareADrawCallUnlessAnotherKindLiesBetween) {
    const auto page = Plain(red32);
    // A copy with the same content: what separates batches is which material it is, not how it
    // looks.
    const auto other = Material::Default()->Clone();
    struct Case {
        std::string_view what;
        // Applied to the second of three quads, after they have been given the same page, and
        // before the frame is drawn.
        Action<Quad&> changeMiddle;
        int drawCalls;
    };
    // A middle quad of another kind that touches neither neighbour lets the third join the first,
    // which makes 2 calls. Once it spans -1.5 to 0.5 it overlaps both, so the third cannot be
    // drawn ahead of it and 3 are needed.
    const std::vector<Case> cases{
        {"the same page", [](Quad&) {}, 1},
        {"another material, beside the others", [&](Quad& quad) { quad.material = other; }, 2},
        {"another page, beside the others", [&](Quad& quad) { quad.texture = Plain(blue32); }, 2},
        {"a clip, beside the others",
         [](Quad& quad) {
             quad.clip = Rect{0, 0, 1, 1};
         },
         2},
        {"another material, overlapping both others",
         [&](Quad& quad) {
             quad.material = other;
             quad.rect = Rect{-1.5f, 0, 2, 1};
         },
         3},
        {"another material, drawn last",
         [&](Quad& quad) {
             quad.material = other;
             quad.order = 1;
         },
         2},
        {"another material, inactive",
         [&](Quad& quad) {
             quad.material = other;
             quad.Object().SetActive(false);
         },
         1},
    };
    for (const Case& scenario : cases) {
        const auto group = SceneObject::Create("group");
        std::vector<Ref<Quad>> quads;
        for (int index = 0; index < 3; ++index) {
            // The quads start at x = -2, -1 and 0 and are one unit wide, so they touch at their
            // edges without overlapping.
            quads.push_back(AddQuad({index - 2.0f, 0, 1, 1}, green, 0, group));
            quads.back()->texture = page;
        }
        scenario.changeMiddle(*quads[1]);
        RunFrames(1);
        EXPECT_EQ(Renderer::Get().DrawCalls(), scenario.drawCalls) << scenario.what;
        // Takes the three quads along, so that the next case counts its own alone.
        group->Destroy();
    }
}

TEST_F(RendererTest, ADrawableClearOfOtherKindsJoinsTheBatchOfItsKindAboveThem) {
    // A page's batch over another page's drawable, and a drawable of the upper page beside them: two draw calls,
    // whichever page sorts first.
    const std::vector<std::shared_ptr<Texture>> pages{Plain(red32), Plain(blue32)};
    // The same layout is drawn twice with the pages exchanged, so a result that hangs on the order
    // of the textures would show in one of the rounds.
    for (const bool isSwapped : {false, true}) {
        const auto& lower = pages[isSwapped ? 1 : 0];
        const auto& upper = pages[isSwapped ? 0 : 1];
        const auto group = SceneObject::Create("group");
        AddQuad({-2, 0, 1, 1}, green, 0, group)->texture = lower;
        AddQuad({-2, 0, 1, 1}, green, 0, group)->texture = upper;
        // Clear of the lower quad, so it can join the batch of the upper one: one call for the
        // lower page and one for both upper quads.
        AddQuad({2, 0, 1, 1}, green, 0, group)->texture = upper;
        RunFrames(1);
        EXPECT_EQ(Renderer::Get().DrawCalls(), 2) << (isSwapped ? "swapped" : "in order");
        group->Destroy();
    }
}

TEST_F(RendererTest, SortingOrderComesFirstAndThenTheHierarchyDepthFirst) {
    struct Case {
        std::string_view what;
        int firstOrder, secondOrder;
        bool isSecondAChild;
        Color32 onTop;
    };
    // In the last case the child has order -1 against its parent's 0, so it is drawn first and the
    // parent covers it: the order outranks the hierarchy.
    const std::vector<Case> cases{
        {"a greater order wins over a later place", 1, 0, false, red32},
        {"the later sibling in one order", 0, 0, false, blue32},
        {"a child after its parent", 0, 0, true, blue32},
        {"a child of a lesser order under its parent", 0, -1, true, red32},
    };
    for (const Case& scenario : cases) {
        const Ref<Quad> first = AddQuad(wholeView, red, scenario.firstOrder);
        // Smaller than the first quad but across the centre, so the probe at (20, 20) hits both
        // and shows which was drawn last.
        const Ref<Quad> second = AddQuad({-1, -1, 2, 2}, blue, scenario.secondOrder,
                                         scenario.isSecondAChild ? Ref<SceneObject>(&first->Object()) : nullptr);
        EXPECT_EQ(PixelAt({20, 20}), scenario.onTop) << scenario.what;
        first->Object().Destroy();
        second->Object().Destroy();
    }
}

TEST_F(RendererTest, ACaptureHasItsRowsFromTheTopAndInheritedAlphaBlends) {
    camera->backgroundColor = blue;
    // World y from 0 to 5 is the upper half, which is rows 0 to 19 of the capture.
    AddQuad({-5, 0, 10, 5}, red);
    // World y from -5 to -2.5 is rows 30 to 39, and rows 20 to 29 between the two quads keep the
    // blue background.
    AddQuad({-5, -5, 10, 2.5f}, Color{1, 1, 1, 1})->alpha = 0.5f;
    EXPECT_EQ(PixelAt({20, 5}), red32);
    EXPECT_EQ(PixelAt({20, 25}), blue32);
    // White at half strength over blue: red and green become 255 * 0.5, rounded to 128, and blue
    // stays at 255.
    EXPECT_EQ(PixelAt({20, 35}), (Color32{128, 128, 255, 255}));

    const std::string path = folder / "shot.png";
    Renderer::Get().SavePng(path);
    const std::string bytes = ReadFile(path).value_or("");
    const auto decoded = Texture::Decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Size(), Vec2Int(40, 40));
    // Compared with a capture of the same frame, so the file has to keep every pixel and the order
    // of the rows.
    EXPECT_EQ(decoded->Pixels(), Renderer::Get().Capture()->Pixels());
    EXPECT_EQ(decoded->Pixels()[0], 255) << "the top-left pixel is red";
}

TEST_F(RendererTest, CamerasDrawByDepthOnTheirOwnLayers) {
    // The mask has one bit per layer: this camera draws layer 0 and the upper one layer 1. Both
    // stand at the same place, so their pictures line up.
    camera->cullingMask = 1 << 0;
    const auto overlay = SceneObject::Create("overlay");
    overlay->transform.SetPosition({0, 0, -10});
    const Ref<Camera> upper = overlay->AddComponent<Camera>();
    upper->depth = 1;
    // Clears the depth but not the colours, so the lower camera's green stays wherever the upper
    // one draws nothing.
    upper->clear = CameraClear::DepthOnly;
    upper->cullingMask = 1 << 1;
    AddQuad(wholeView, green);
    AddQuad({-1, -1, 2, 2}, red)->Object().layer = 1;
    EXPECT_EQ(PixelAt({20, 20}), red32);
    EXPECT_EQ(PixelAt({2, 2}), green32) << "the upper camera keeps the picture below";

    // Now the upper camera fills its view with its background first, and the green at the corner
    // is gone.
    upper->clear = CameraClear::SolidColor;
    EXPECT_EQ(PixelAt({2, 2}), black32);
}

TEST_F(RendererTest, AClipRectCutsTheDrawingInScreenSpace) {
    // The clip keeps the lower left quarter, which is columns 0 to 19 and rows 20 to 39. The last
    // probe, (25, 35), is in the right rows but beyond the right edge.
    AddQuad(wholeView, red)->clip = Rect{-5, -5, 5, 5};
    EXPECT_EQ(PixelAt({5, 35}), red32);
    EXPECT_EQ(PixelAt({35, 5}), black32);
    EXPECT_EQ(PixelAt({25, 35}), black32);
}

TEST_F(RendererTest, AChangedTextureIsUploadedAgain) {
    const Ref<Quad> quad = AddQuad(wholeView, Color{});
    quad->texture = Plain(red32);
    EXPECT_EQ(PixelAt({20, 20}), red32);
    const std::vector<uint8_t> bluePixel{0, 0, 255, 255};
    // The first probe has already sent the red pixel to the device, so blue can appear only if the
    // write leads to another upload.
    quad->texture->Write({0, 0}, {1, 1}, bluePixel);
    EXPECT_EQ(PixelAt({20, 20}), blue32);
}

// A 2 x 2 texture over the whole view gives each texel 20 x 20 pixels. Texel (1, 0) is the upper
// right one and is probed at (30, 10), texel (0, 1) the lower left one at (10, 30).
TEST_F(RendererTest, WritesAfterAnUploadShowInTheirOwnPlaceAndLeaveTheRest) {
    const std::vector<uint8_t> allRed{255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
    for (const bool isOnDevice : {false, true}) {
        SCOPED_TRACE(isOnDevice ? "held by the device alone" : "held on the CPU");
        const Ref<Quad> quad = AddQuad(wholeView, Color{});
        quad->texture = isOnDevice ? Texture::OnDevice(Vec2Int(2)) : std::make_shared<Texture>(Vec2Int(2), allRed);
        // A texture held by the device is created from a size alone, so its first content has to
        // come through a write.
        if (isOnDevice)
            quad->texture->Write({0, 0}, {2, 2}, allRed);
        // Keeps neighbouring texels from blending, so the probes can compare exact colours.
        quad->texture->isPixelated = true;
        EXPECT_EQ(PixelAt({30, 30}), red32);
        // Each part is sent alone after a frame that holds the rest; rows count from the top.
        quad->texture->Write({1, 0}, {1, 1}, std::vector<uint8_t>{0, 0, 255, 255});
        EXPECT_EQ(PixelAt({30, 10}), blue32);
        // Guards against a partial write that lands in the wrong place or wipes the neighbours.
        EXPECT_EQ(PixelAt({10, 10}), red32);
        quad->texture->Write({0, 1}, {1, 1}, std::vector<uint8_t>{0, 255, 0, 255});
        EXPECT_EQ(PixelAt({10, 30}), green32);
        EXPECT_EQ(PixelAt({30, 30}), red32);
        EXPECT_EQ(PixelAt({30, 10}), blue32);
        // Two writes between frames are sent together.
        quad->texture->Write({1, 1}, {1, 1}, std::vector<uint8_t>{0, 0, 255, 255});
        quad->texture->Write({0, 0}, {1, 1}, std::vector<uint8_t>{0, 255, 0, 255});
        EXPECT_EQ(PixelAt({30, 30}), blue32);
        EXPECT_EQ(PixelAt({10, 10}), green32);
        EXPECT_EQ(PixelAt({10, 30}), green32);
        // What has been sent is not kept.
        EXPECT_TRUE(quad->texture->Pending().empty());
        if (isOnDevice) {
            // The device has the sole copy, so there are no pixels on the CPU to hand out.
            EXPECT_THROW(quad->texture->Pixels(), std::logic_error);
        }
        quad->Object().Destroy();
    }
}

TEST_F(RendererTest, TheGreyShaderTakesTheColourOut) {
    AddQuad(wholeView, red)->material = Material::ForShader("Custom/UIGrey");
    const Color32 pixel = PixelAt({20, 20});
    EXPECT_EQ(pixel.r, pixel.g);
    EXPECT_EQ(pixel.g, pixel.b);
    // Red's customary share in brightness is 0.299, and 0.299 * 255 is about 76. The tolerance
    // leaves room for rounding in the shader.
    EXPECT_NEAR(pixel.r, 76, 2);
}

TEST_F(RendererTest, TheRoundMaskCutsTheCornersByItsRadius) {
    const auto mask = Material::ForShader("Custom/RoundMask");
    // The same size as the display, so the shader's units equal pixels here.
    mask->SetFloat("_Width", 40);
    mask->SetFloat("_Height", 40);
    mask->SetFloat("_RoundRadius", 12);
    AddQuad(wholeView, red)->material = mask;
    // The centre of this pixel is 10.5 away from the corner circle's centre at (12, 12) on both
    // axes, about 14.8 in all and thus beyond the radius of 12. Pixel (20, 1) is as near to the
    // edge but between the corners, so it stays.
    EXPECT_EQ(PixelAt({1, 1}), black32);
    EXPECT_EQ(PixelAt({38, 38}), black32);
    EXPECT_EQ(PixelAt({20, 1}), red32);
    EXPECT_EQ(PixelAt({20, 20}), red32);
}

class BrokenShaderTest : public RenderTest {
protected:
    // The vertex part is valid and the fragment part calls a function that is not declared, so the
    // error has to name the fragment program.
    BrokenShaderTest()
        : RenderTest(
              {{"shaders/Broken.glsl", "#pragma vertex\n#version 300 es\nvoid main() { gl_Position = vec4(0.0); }\n"
                                       "#pragma fragment\n#version 300 es\nvoid main() { undefined(); }\n"}}) {}
};

TEST_F(BrokenShaderTest, IsLoggedOnceByNameAndDrawsWithTheDefault) {
    AddQuad(wholeView, red)->material = Material::ForShader("Broken");
    EXPECT_EQ(PixelAt({20, 20}), red32);
    // Further frames with the same broken material: the count of 1 below shows that the failure is
    // not logged again on each draw.
    RunFrames(2);
    EXPECT_EQ(log.TakeErrors("\"shaders/Broken\" does not compile its fragment program"), 1);
}
