/*
 * Runs an ImGui pass inside the engine and checks its font page, its meshes and its reaction to
 * taps. The fixture makes a main camera, asks for the glyphs of the label and adds the pass;
 * frames then let the host draw it. Taps go through the engine's input, so a click takes the same
 * way as a pointer in the game.
 */
#include "engine/imgui/ImGuiHost.h"

#include "engine/imgui/ImGuiFont.h"
#include "engine/imgui/ImGuiMesh.h"
#include "engine/imgui/ImGuiPass.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"
#include "tests/support/EngineTest.h"

#include <imgui.h>

namespace {

/// A window at the top left with one Chinese button, 200 by 60 pixels, at (20, 20) of the screen.
class ButtonPass final : public ImGuiPass {
public:
    // Used both to ask for the glyphs and to draw the button, so the two cannot drift apart.
    static constexpr const char* label = "关闭窗口";
    int clicks = 0;

    void OnGUI() override {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(400, 200));
        ImGui::Begin("##test", nullptr, ImGuiWindowFlags_NoDecoration);
        ImGui::SetCursorPos(ImVec2(20, 20));
        // Button returns true in the frame in which the click completes, so this counts clicks and
        // not frames held.
        clicks += ImGui::Button(label, ImVec2(200, 60)) ? 1 : 0;
        ImGui::End();
    }
};

class ImGuiHostTest : public EngineTest {
protected:
    ImGuiHostTest() {
        Ref<SceneObject> cameraObject = SceneObject::Create("camera");
        cameraObject->tag = "MainCamera";
        cameraObject->AddComponent<Camera>();
        // Asked for before the first frame, so that the glyphs are in the page when the tests look
        // at it.
        ImGuiFont::Require(ButtonPass::label);
        pass = SceneObject::Create("gui")->AddComponent<ButtonPass>();
    }

    /// Taps a point given from the top left, as the GUI counts, and lets the GUI see the press and the release.
    void Tap(Vec2 fromTopLeft) {
        // Input counts y from the bottom and the GUI from the top, hence the flip: 50 from the top
        // becomes the height minus 50.
        const Vec2 screen(fromTopLeft.x, static_cast<float>(engine.Options().size.y) - fromTopLeft.y);
        Input::Get().PressPointer(screen);
        // Both events arrive before a frame has run. A click needs the button seen down and then
        // up, so one frame might not do.
        Input::Get().ReleasePointer(screen);
        RunFrames(2);
    }

    Ref<ButtonPass> pass;
};

TEST_F(ImGuiHostTest, TheFontPageHoldsTheAskedChineseGlyphsAndTheButtonIsDrawn) {
    RunFrames(2);
    ImGuiHost* host = ImGuiHost::Current();
    ASSERT_NE(host, nullptr);
    // ImGui's functions work on the current context, so this must come before the call to GetIO.
    ImGui::SetCurrentContext(host->Context());
    ImFont* font = ImGui::GetIO().Fonts->Fonts[0];
    const Texture& page = *host->FontPage();
    for (const char16_t code : std::u16string_view(u"关闭窗口")) {
        // The search without fallback returns null for a missing glyph, where the usual one would
        // give a substitute and hide the gap.
        const ImFontGlyph* glyph = font->FindGlyphNoFallback(static_cast<ImWchar>(code));
        ASSERT_NE(glyph, nullptr) << "U+" << std::hex << static_cast<int>(code);
        // Some pixel inside the glyph's place in the page is covered.
        int covered = 0;
        // The glyph's U and V are fractions of the page, so multiplying by its size gives pixels.
        const int left = static_cast<int>(glyph->U0 * page.Size().x);
        const int right = static_cast<int>(glyph->U1 * page.Size().x);
        const int top = static_cast<int>(glyph->V0 * page.Size().y);
        const int bottom = static_cast<int>(glyph->V1 * page.Size().y);
        // Pixels have four bytes, and the fourth, alpha, tells whether the glyph covers the spot.
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                covered += page.Pixels()[(static_cast<size_t>(y) * page.Size().x + x) * 4 + 3] > 128;
        EXPECT_GT(covered, 10) << "U+" << std::hex << static_cast<int>(code);
        EXPECT_GT(glyph->AdvanceX, 10);
    }
    // A character nobody asked for is not in the page.
    EXPECT_EQ(font->FindGlyphNoFallback(static_cast<ImWchar>(u'鼠')), nullptr);

    const std::vector<Ref<ImGuiMesh>> meshes = host->Meshes();
    ASSERT_FALSE(meshes.empty());
    EXPECT_EQ(meshes.front()->MainTexture(), &page);
    EXPECT_TRUE(meshes.front()->ClipRect().has_value());
}

TEST_F(ImGuiHostTest, ATapOnTheButtonClicksItOnceAndATapBesideItDoesNot) {
    RunFrames(2);
    // The button spans 20 to 220 across and 20 to 80 down, so (120, 50) is its centre. The later
    // point (300, 150) is inside the window but off the button.
    Tap({120, 50});
    EXPECT_EQ(pass->clicks, 1);
    Tap({300, 150});
    EXPECT_EQ(pass->clicks, 1);
}

TEST_F(ImGuiHostTest, ADisabledPassDrawsNothing) {
    RunFrames(2);
    pass->SetEnabled(false);
    // The meshes of the earlier frames must be gone after one frame without the pass.
    RunFrames(1);
    EXPECT_TRUE(ImGuiHost::Current()->Meshes().empty());
}

} // namespace
