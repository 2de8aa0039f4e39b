#include "engine/ui/ScrollRect.h"

#include "engine/ui/EventSystem.h"
#include "tests/engine/ui/UiTest.h"

namespace {

class ScrollRectTest : public UiTest {
protected:
    ScrollRectTest() {
        const auto ui = BuildUi(R"(<TestGraphic name="view" size="300 300"><ScrollRect horizontal="false"/>
            <Node name="content" anchor="0.5 1" pivot="0.5 1" size="300 3000"/></TestGraphic>)");
        scroll = ui->FindDescendant("view")->GetComponent<ScrollRect>();
        scroll->onValueChanged.AddListener([this](Vec2 position) { reported = position; });
    }

    float ContentY() const { return scroll->content->transform.AnchoredPosition().y; }

    /// Presses at the first point, moves through the others a frame each, and releases at the last.
    void Drag(const std::vector<float>& heights) {
        Press({0, heights.front()});
        for (float height : heights)
            Move({0, height});
        Release({0, heights.back()});
    }

    Ref<ScrollRect> scroll;
    std::optional<Vec2> reported;
};

} // namespace

TEST_F(ScrollRectTest, AFlungContentGlidesAndComesToRest) {
    // The drag begins at -80, once the pointer has passed the threshold, and carries the content 160 up.
    Drag({-100, -80, -40, 0, 40, 80});
    const float released = ContentY();
    EXPECT_GE(released, 160);
    EXPECT_GT(scroll->Velocity().y, 500);

    RunFrames(240);
    EXPECT_EQ(scroll->Velocity(), Vec2(0));
    const float rest = ContentY();
    EXPECT_GT(rest, released + 100);
    RunFrames(10);
    EXPECT_EQ(ContentY(), rest);
    EXPECT_EQ(scroll->content->transform.AnchoredPosition().x, 0);
    ASSERT_TRUE(reported);
    EXPECT_NEAR(reported->y, 1 - rest / 2700, 1e-4);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), reported->y, 1e-6);
}

TEST_F(ScrollRectTest, AContentPulledPastItsEdgeResistsAndSpringsBack) {
    Press({0, 100});
    for (float height : {80, 40, 0, -40})
        Move({0, height});
    // Pulled 120 past the top, it follows only part of the way.
    EXPECT_NEAR(ContentY(), -54.1, 0.1);
    Release({0, -40});

    RunFrames(120);
    EXPECT_NEAR(ContentY(), 0, 0.01);
    EXPECT_EQ(scroll->Velocity(), Vec2(0));
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4);

    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(ContentY(), 1350, 0.01);
    // Turning the wheel towards the user shows what lies further down.
    EventSystem::Get().Scroll(Screen({0, 0}), {0, -2});
    EXPECT_NEAR(ContentY(), 1350 + 2 * scroll->scrollSensitivity, 0.01);
    scroll->movementType = ScrollMovement::Clamped;
    Drag({0, -20, -1500});
    EXPECT_EQ(ContentY(), 0);
}
