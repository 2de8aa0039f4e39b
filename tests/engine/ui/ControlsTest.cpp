/*
 * Plays pointer input against a slider, a pair of grouped toggles and a button, and compares the
 * values, events and colours that result. Listeners append to local variables, so the tests check
 * the order and number of notifications as well as the final state. Pointer positions are measured
 * from the centre of the UI.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTest.h"

namespace {

using ControlsTest = UiTest;

} // namespace

TEST_F(ControlsTest, ASliderFollowsPressAndDragInWholeNumbers) {
    const auto ui = BuildUi(R"(<TestGraphic name="slider" size="200 20">
            <Slider maxValue="10" wholeNumbers="true"/>
            <Node name="fillArea" stretch="true"><Node name="fillRect" stretch="true"/></Node>
            <Node name="handleArea" stretch="true"><TestGraphic name="handleRect" size="20 0"/></Node>
        </TestGraphic>)");
    const Ref<Slider> slider = ui->FindDescendant("slider")->GetComponent<Slider>();
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float value) { values.push_back(value); });

    // The 200-wide track runs from -100 to 100, so -40 is 60 / 200 of the way along, which is 3
    // out of 10.
    Press({-40, 0});
    EXPECT_EQ(slider->Value(), 3);
    // At 50 the raw value is 7.5, which rounds to 8. The fill's far anchor and the handle's near
    // anchor both move to 0.8.
    Move({50, 0});
    EXPECT_EQ(slider->fillRect->transform.AnchorMax(), Vec2(0.8f, 1));
    EXPECT_EQ(slider->handleRect->transform.AnchorMin(), Vec2(0.8f, 0));
    // The pointer is past the end of the track, so the value stops at 10 instead of reaching 12.5.
    Move({150, 0});
    Release({150, 0});
    // Taken by the handle off its centre, the value does not jump to the pointer.
    Press({95, 0});
    // The press was 5 left of the handle's centre at 100, and that offset is kept: 45 counts as
    // 50, which gives 7.5 and rounds to 8. Without the offset it would be 7.25 and round to 7.
    Move({45, 0});
    Release({45, 0});
    // The press on the handle left the value at 10, so it adds no entry here.
    EXPECT_THAT(values, testing::ElementsAre(3, 8, 10, 8));

    slider->SetInteractable(false);
    Press({-40, 0});
    Release({-40, 0});
    EXPECT_EQ(slider->Value(), 8);
}

TEST_F(ControlsTest, AToggleGroupKeepsOneOn) {
    const auto ui = BuildUi(R"(<ToggleGroup name="options"/>
        <TestGraphic name="first" position="-100 0" size="80 80"><Toggle group="options" isOn="true"/>
            <TestGraphic name="graphic" size="40 40" raycastTarget="false"/></TestGraphic>
        <TestGraphic name="second" position="100 0" size="80 80"><Toggle group="options"/>
            <TestGraphic name="graphic" size="40 40" raycastTarget="false"/></TestGraphic>)");
    const Ref<Toggle> first = ui->FindDescendant("first")->GetComponent<Toggle>();
    const Ref<Toggle> second = ui->FindDescendant("second")->GetComponent<Toggle>();
    std::string changes;
    first->onValueChanged.AddListener([&](bool isOn) { changes += isOn ? "first:on " : "first:off "; });
    second->onValueChanged.AddListener([&](bool isOn) { changes += isOn ? "second:on " : "second:off "; });
    RunFrames(1);
    EXPECT_TRUE(second->graphic->IsEnabled() == false && first->graphic->IsEnabled());

    // Turning the second toggle on makes the group turn the first one off, and the first one's
    // listener hears of it before the second's.
    Tap({100, 0});
    EXPECT_EQ(changes, "first:off second:on ");
    EXPECT_TRUE(second->graphic->IsEnabled());
    EXPECT_FALSE(first->graphic->IsEnabled());
    // While switching off is not allowed, tapping the toggle that is on changes nothing and
    // notifies nobody; the event string checked at the end would show an extra entry otherwise.
    Tap({100, 0});
    EXPECT_TRUE(second->IsOn());

    ui->FindDescendant("options")->GetComponent<ToggleGroup>()->allowSwitchOff = true;
    RunFrames(30);
    Tap({100, 0});
    EXPECT_EQ(changes, "first:off second:on second:off ");
}

TEST_F(ControlsTest, AButtonClicksOnlyWhileInteractableAndTintsWhilePressed) {
    const auto ui = BuildUi(R"(<TestGraphic name="button" size="100 100" color="#ff8080"><Button/></TestGraphic>)");
    const Ref<Button> button = ui->FindDescendant("button")->GetComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    Press({0, 0});
    // The tint multiplies the graphic's own colour and is written to its color field. The original
    // must therefore be kept apart, or the release could not bring it back exactly.
    EXPECT_EQ(button->targetGraphic->color, Color::FromBytes(255, 128, 128) * button->pressedColor);
    Release({0, 0});
    EXPECT_EQ(button->targetGraphic->color, Color::FromBytes(255, 128, 128));
    EXPECT_EQ(clicks, 1);

    // A button that is not interactable shows its disabled tint, again worked out from the
    // original colour, and the tap leaves the click count at 1.
    button->SetInteractable(false);
    RunFrames(30);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->targetGraphic->color, Color::FromBytes(255, 128, 128) * button->disabledColor);
}
