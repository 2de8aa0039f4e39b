/*
 * Checks the meshes that an image builds for sliced, filled and aspect-preserving modes, and what
 * outline and gradient effects make of them. A built mesh is kept, so after writing plain fields
 * the tests either mark the image dirty or run a frame before asking for it again. Most checks
 * reduce a mesh to its distinct coordinates, which shows where the edges fall without depending on
 * vertex order.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Gradient.h"
#include "engine/ui/Outline.h"
#include "tests/support/EngineTest.h"

#include <functional>
#include <set>

namespace {

struct ImageTest : EngineTest {
    /// An image of 100 x 60 around its object's origin, on a 30 x 30 sprite.
    Ref<Image> MakeImage(Vec4 border = Vec4(0)) {
        Ref<Image> image = SceneObject::Create("image")->AddComponent<Image>();
        image->GetTransform().SetSize({100, 60});
        image->sprite = Sprite::Of(std::make_shared<Texture>(Vec2Int(30, 30), std::vector<uint8_t>()));
        image->sprite->border = border;
        return image;
    }

    // Rounding to thousandths merges values that differ by float error alone, and the result
    // matches literals such as 0.2f exactly, since set comparison allows no tolerance.
    static std::set<float> Distinct(const Mesh& mesh, float (*pick)(const Vertex&)) {
        std::set<float> values;
        for (const Vertex& vertex : mesh.vertices)
            values.insert(std::round(pick(vertex) * 1000) / 1000);
        return values;
    }

    /// The area of the triangles in the rectangle's own 0-to-1 space.
    static float LocalArea(const Mesh& mesh) {
        float area = 0;
        // Adding 2 to the index, rather than taking 2 from the unsigned size, keeps the loop from
        // running on an empty mesh.
        for (size_t index = 0; index + 2 < mesh.indices.size(); index += 3) {
            const Vec2 a = mesh.vertices[mesh.indices[index]].local, b = mesh.vertices[mesh.indices[index + 1]].local,
                       c = mesh.vertices[mesh.indices[index + 2]].local;
            // Half the cross product of two edges. The absolute value makes the winding
            // irrelevant, but triangles that overlap count twice, so an overlapping fill would
            // show as too large an area.
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return area;
    }
};

float X(const Vertex& v) {
    return v.position.x;
}
float Y(const Vertex& v) {
    return v.position.y;
}
float U(const Vertex& v) {
    return v.uv.x;
}
float V(const Vertex& v) {
    return v.uv.y;
}

using Values = std::set<float>;

} // namespace

TEST_F(ImageTest, NineSlicingKeepsTheBordersAndShrinksThemWhenTheyDoNotFit) {
    // The border reads left, bottom, right, top. On x the edges are -50 + 6 = -44 and 50 - 9 = 41;
    // in the texture 6 / 30 = 0.2 and 1 - 9 / 30 = 0.7.
    const auto image = MakeImage({6, 3, 9, 12});
    image->type = ImageType::Sliced;
    const Mesh& mesh = image->CurrentMesh();
    // Each of the nine cells has four vertices of its own; neighbours share none.
    EXPECT_EQ(mesh.vertices.size(), 9 * 4);
    EXPECT_EQ(Distinct(mesh, X), (Values{-50, -44, 41, 50}));
    EXPECT_EQ(Distinct(mesh, Y), (Values{-30, -27, 18, 30}));
    EXPECT_EQ(Distinct(mesh, U), (Values{0, 0.2f, 0.7f, 1}));
    EXPECT_EQ(Distinct(mesh, V), (Values{0, 0.1f, 0.6f, 1}));

    // The multiplier divides the drawn borders, 6 to 2 and 9 to 3, but leaves the texture
    // coordinates alone. Without the centre, eight cells remain.
    image->pixelsPerUnitMultiplier = 3;
    image->fillCenter = false;
    image->SetDirty();
    EXPECT_EQ(image->CurrentMesh().vertices.size(), 8 * 4);
    EXPECT_EQ(Distinct(image->CurrentMesh(), X), (Values{-50, -48, 47, 50}));
    EXPECT_EQ(Distinct(image->CurrentMesh(), U), (Values{0, 0.2f, 0.7f, 1}));

    // 15 units of border in 10 of width: both shrink to two thirds and the middle column vanishes.
    image->GetTransform().SetSize({10, 60});
    image->pixelsPerUnitMultiplier = 1;
    // The factor is 10 / 15, so the left border shrinks from 6 to 4 and ends at -5 + 4 = -1, where
    // the right one begins. Two columns of three cells are left.
    EXPECT_EQ(Distinct(image->CurrentMesh(), X), (Values{-5, -1, 5}));
    EXPECT_EQ(image->CurrentMesh().vertices.size(), 6 * 4);
}

TEST_F(ImageTest, LinearFillsCropPositionAndTextureFromTheirOrigin) {
    const auto image = MakeImage();
    image->type = ImageType::Filled;
    // 0.3 of the width of 100 is 30, so the fill runs from -50 to -20, and the texture is cropped
    // by the same share instead of being squeezed.
    image->fillAmount = 0.3f;
    EXPECT_EQ(Distinct(image->CurrentMesh(), X), (Values{-50, -20}));
    EXPECT_EQ(Distinct(image->CurrentMesh(), U), (Values{0, 0.3f}));

    image->fillOrigin = 1;
    image->SetDirty();
    EXPECT_EQ(Distinct(image->CurrentMesh(), X), (Values{20, 50}));
    EXPECT_EQ(Distinct(image->CurrentMesh(), U), (Values{0.7f, 1}));

    // Origin 1 carries over from the horizontal case and now means the top: a quarter of 60 is 15,
    // which leaves 15 to 30.
    image->fillMethod = FillMethod::Vertical;
    image->fillAmount = 0.25f;
    RunFrames(1);
    EXPECT_EQ(Distinct(image->CurrentMesh(), Y), (Values{15, 30}));
    EXPECT_EQ(Distinct(image->CurrentMesh(), X), (Values{-50, 50}));

    // A negative amount counts as nothing filled and gives an empty mesh.
    image->fillAmount = -1;
    RunFrames(1);
    EXPECT_TRUE(image->CurrentMesh().IsEmpty());
}

TEST_F(ImageTest, RadialFillsCoverTheirSweep) {
    struct Row {
        FillMethod method;
        int origin;
        float amount;
        bool isClockwise;
        float area;
        // Tells where the fill may lie, while the area tells how much of it there is. Neither
        // alone would catch a sweep of the right size in the wrong place.
        std::function<bool(Vec2)> isInside;
    };
    // Lets vertices that sit right on a dividing line pass despite float error.
    constexpr float e = 1e-4f;
    const auto any = [](Vec2) { return true; };
    // In the first row a quarter turn clockwise from the bottom covers the lower left quarter.
    // Half of a Radial90 fill ends on the rectangle's own diagonal, not at 45 degrees on screen,
    // because the sweep is checked in 0-to-1 space.
    const Row rows[] = {
        {FillMethod::Radial360, 0, 0.25f, true, 0.25f, [](Vec2 p) { return p.x <= 0.5f + e && p.y <= 0.5f + e; }},
        {FillMethod::Radial360, 0, 0.25f, false, 0.25f, [](Vec2 p) { return p.x >= 0.5f - e && p.y <= 0.5f + e; }},
        {FillMethod::Radial360, 2, 0.5f, true, 0.5f, [](Vec2 p) { return p.x >= 0.5f - e; }},
        {FillMethod::Radial360, 1, 1, true, 1, any},
        {FillMethod::Radial180, 0, 0.5f, true, 0.5f, [](Vec2 p) { return p.x <= 0.5f + e; }},
        {FillMethod::Radial180, 1, 0.5f, false, 0.5f, [](Vec2 p) { return p.y <= 0.5f + e; }},
        {FillMethod::Radial90, 0, 0.5f, true, 0.5f, [](Vec2 p) { return p.y >= p.x - e; }},
        {FillMethod::Radial90, 2, 0.5f, false, 0.5f, [](Vec2 p) { return p.y >= p.x - e; }},
        {FillMethod::Radial90, 3, 1, true, 1, any},
        {FillMethod::Radial90, 0, 0, true, 0, any},
    };
    const auto image = MakeImage();
    image->type = ImageType::Filled;
    for (const Row& row : rows) {
        image->fillMethod = row.method;
        image->fillOrigin = row.origin;
        image->fillAmount = row.amount;
        image->fillClockwise = row.isClockwise;
        image->SetDirty();
        const Mesh& mesh = image->CurrentMesh();
        const std::string label = std::to_string(static_cast<int>(row.method)) + " origin " +
                                  std::to_string(row.origin) + " amount " + std::to_string(row.amount);
        EXPECT_NEAR(LocalArea(mesh), row.area, 1e-4) << label;
        for (const Vertex& vertex : mesh.vertices) {
            EXPECT_TRUE(row.isInside(vertex.local)) << label << ": " << vertex.local.x << ' ' << vertex.local.y;
            // The sprite has no border and fills the whole rectangle, so texture and local
            // coordinates must agree wherever the fill cuts.
            EXPECT_NEAR(glm::distance(vertex.uv, vertex.local), 0, 1e-4) << label;
        }
    }
}

TEST_F(ImageTest, NativeSizeAndPreservedAspectFollowTheSprite) {
    const auto image = MakeImage();
    image->sprite->size = {40, 20};
    image->preserveAspect = true;
    // The sprite is twice as wide as high, so the full width of 100 leaves a height of 50, centred
    // within the 60 available.
    EXPECT_EQ(Distinct(image->CurrentMesh(), X), (Values{-50, 50}));
    EXPECT_EQ(Distinct(image->CurrentMesh(), Y), (Values{-25, 25}));
    image->sprite->pixelsPerUnit = 200;
    image->SetNativeSize();
    // At 200 pixels per unit the 40 x 20 sprite comes out at half its pixel size.
    EXPECT_EQ(image->GetTransform().Size(), Vec2(20, 10));
}

TEST_F(ImageTest, AnOutlineDrawsFourRecolouredCopiesBeneath) {
    const auto image = MakeImage();
    const auto outline = image->Object().AddComponent<Outline>();
    outline->effectColor = Color{1, 0, 0, 0.5f};
    outline->effectDistance = {2, 3};
    image->color = Color{1, 1, 1, 0.5f};
    const Mesh& mesh = image->CurrentMesh();
    // Five quads: four shifted copies, then the original from vertex 16 on, which is drawn last
    // and so lies on top.
    ASSERT_EQ(mesh.vertices.size(), 20);
    ASSERT_EQ(mesh.indices.size(), 30);
    EXPECT_EQ(mesh.vertices[0].position, mesh.vertices[16].position + Vec3(2, 3, 0));
    EXPECT_EQ(mesh.vertices[12].position, mesh.vertices[16].position + Vec3(-2, -3, 0));
    // The alphas multiply: 0.5 x 0.5 is 0.25, and 63.75 rounds to 64.
    EXPECT_EQ(mesh.vertices[4].color, (Color32{255, 0, 0, 64}));
    EXPECT_EQ(mesh.vertices[16].color, (Color32{255, 255, 255, 128}));
    for (size_t index = 0; index < 30; ++index)
        EXPECT_EQ(mesh.indices[index] / 4, index / 6) << "copy " << index / 6 << " is drawn in its turn";

    outline->effectColor = Color{0, 0, 1, 1};
    RunFrames(1);
    EXPECT_EQ(image->CurrentMesh().vertices[4].color, (Color32{0, 0, 255, 128})) << "a field written directly shows";

    outline->SetEnabled(false);
    EXPECT_EQ(image->CurrentMesh().vertices.size(), 4);
}

TEST_F(ImageTest, AGradientReplacesVertexColoursAlongItsDirection) {
    // The bottom border of 15 puts a slice edge at -15 + 15 = 0, halfway up, so the gradient is
    // also tested between its two ends.
    const auto image = MakeImage({0, 15, 0, 0});
    image->type = ImageType::Sliced;
    image->GetTransform().SetSize({100, 30});
    const auto gradient = image->Object().AddComponent<Gradient>();
    gradient->topColor = Color::FromBytes(255, 255, 255);
    gradient->bottomColor = Color::FromBytes(0, 0, 0, 0);
    for (const Vertex& vertex : image->CurrentMesh().vertices) {
        // The three rows of vertices lie at 15, 0 and -15. The middle one gets half of 255,
        // rounded to 128, in alpha as well as in colour.
        const uint8_t expected = vertex.position.y > 1 ? 255 : vertex.position.y < -1 ? 0 : 128;
        EXPECT_EQ(vertex.color, (Color32{expected, expected, expected, expected})) << vertex.position.y;
    }

    // In this mode topColor belongs to the left edge and bottomColor to the right.
    gradient->mode = GradientDirection::LEFTRIGHT;
    gradient->bottomColor = Color::FromBytes(0, 0, 0);
    gradient->SetGraphicDirty();
    for (const Vertex& vertex : image->CurrentMesh().vertices)
        EXPECT_EQ(vertex.color.r, vertex.position.x < 0 ? 255 : 0);
}
