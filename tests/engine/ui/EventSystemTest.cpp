/*
 * Checks how pointer input becomes events and which object receives them, for UI graphics as well
 * as for colliders seen through a camera. Recorder components append each call to one shared
 * string, so a test compares a whole sequence, order included. Other tests ask the event system
 * directly what lies under a point and whether a tap would reach a given object. Tests that use
 * the string clear it first, since it outlives each of them.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RaycastFilter.h"
#include "tests/engine/ui/UiTest.h"

namespace {

// Shared by the recorders of every object, which is what lets one string show how events of
// different objects interleave.
std::string trace;

// Takes the press side of the pointer events but no drag events, so a drag that starts on it has
// to look further up the tree for a handler.
struct PressRecorder : Component,
                       PointerEnterHandler,
                       PointerExitHandler,
                       PointerDownHandler,
                       PointerUpHandler,
                       PointerClickHandler {
    void Note(const std::string& what) { trace += Object().name + "." + what + " "; }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    // The click count goes into the entry, which makes a double tap visible as click1 followed by
    // click2.
    void OnPointerClick(PointerEventData& data) override { Note("click" + std::to_string(data.clickCount)); }
};

// Takes the drag events and no press events. As the parent of a PressRecorder it shows that one
// gesture can serve two objects.
struct DragRecorder : Component, InitializePotentialDragHandler, BeginDragHandler, DragHandler, EndDragHandler {
    void Note(const std::string& what) { trace += Object().name + "." + what + " "; }
    void OnInitializePotentialDrag(PointerEventData&) override { Note("potential"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

/// Refuses every point while enabled.
struct Refuser : Component, RaycastFilter {
    bool IsRaycastLocationValid(Vec2, const Camera*) const override { return false; }
};

// Registration is what lets the markup in the tests create these components by their type names.
REGISTER_COMPONENT(PressRecorder);
REGISTER_COMPONENT(DragRecorder);
REGISTER_COMPONENT(Refuser);

using EventSystemTest = UiTest;

// Lists the hits in the order the event system returns them, so the first name is the foremost
// object.
std::vector<std::string> NamesAt(Vec2 screen) {
    std::vector<std::string> names;
    for (const RaycastResult& result : EventSystem::Get().RaycastAll(screen))
        names.push_back(result.object->name);
    return names;
}

} // namespace

TEST_F(EventSystemTest, PointerSequencesGiveTheirEvents) {
    BuildUi(R"(<TestGraphic name="a" position="-200 0" size="100 100"><PressRecorder/></TestGraphic>
        <TestGraphic name="b" size="100 100"><PressRecorder/></TestGraphic>
        <TestGraphic name="list" position="200 0" size="150 150"><DragRecorder/>
            <TestGraphic name="c" size="100 100"><PressRecorder/></TestGraphic></TestGraphic>)");
    const Vec2 a{-200, 0}, b{0, 0}, c{200, 0}, empty{0, 300};
    // Points to one of the fixture's input methods, so a case can be written as a plain list of
    // gestures with positions.
    struct Step {
        void (UiTest::*action)(Vec2);
        Vec2 at;
    };
    // The release goes to the object that was pressed, even when the pointer has moved to another,
    // and then no click follows. A press on empty space gives later objects enter and exit but no
    // down. On c, the press also readies the list above it for a drag: a move of 30 starts the
    // drag and sends c its up early, which costs it the click, whereas a move of 5 still ends in
    // click1.
    const struct {
        std::string name;
        std::vector<Step> steps;
        std::string events;
    } cases[] = {
        {"press and release on one target",
         {{&UiTest::Press, a}, {&UiTest::Release, a}},
         "a.enter a.down a.up a.click1 a.exit "},
        {"a whole tap between two frames", {{&UiTest::Tap, a}}, "a.enter a.down a.up a.click1 a.exit "},
        {"two quick taps",
         {{&UiTest::Tap, a}, {&UiTest::Tap, a}},
         "a.enter a.down a.up a.click1 a.exit a.enter a.down a.up a.click2 a.exit "},
        {"release elsewhere",
         {{&UiTest::Press, a}, {&UiTest::Move, b}, {&UiTest::Release, b}},
         "a.enter a.down a.exit b.enter a.up b.exit "},
        {"a held pointer passing over",
         {{&UiTest::Press, empty}, {&UiTest::Move, a}, {&UiTest::Move, empty}, {&UiTest::Release, empty}},
         "a.enter a.exit "},
        {"a move past the threshold",
         {{&UiTest::Press, c},
          {&UiTest::Move, c + Vec2(0, 30)},
          {&UiTest::Move, c + Vec2(0, 40)},
          {&UiTest::Release, c + Vec2(0, 40)}},
         "c.enter c.down list.potential list.begin c.up list.drag list.drag list.end c.exit "},
        {"a move within the threshold",
         {{&UiTest::Press, c}, {&UiTest::Move, c + Vec2(5, 0)}, {&UiTest::Release, c + Vec2(5, 0)}},
         "c.enter c.down list.potential c.up c.click1 c.exit "},
    };
    for (const auto& [name, steps, events] : cases) {
        trace.clear();
        for (const Step& step : steps)
            (this->*step.action)(step.at);
        EXPECT_EQ(trace, events) << name;
        // Lets the time for a double tap run out. Without the pause, the second case would tap the
        // same object soon after the first and could report click2.
        RunFrames(30);
    }
}

TEST_F(EventSystemTest, TheTopmostGraphicThatTakesThePointWins) {
    const auto ui = BuildUi(R"(<Canvas name="popup" overrideSorting="true" sortingOrder="5">
            <TestGraphic name="front" size="50 50"/></Canvas>
        <TestGraphic name="under" size="200 200"><PressRecorder/></TestGraphic>
        <TestGraphic name="over" size="100 100"><Refuser enabled="false"/>
            <TestGraphic name="label" size="100 100" raycastTarget="false"/></TestGraphic>)");
    EventSystem& events = EventSystem::Get();
    const Vec2 centre = Screen({0, 0});
    // The popup comes first because its canvas overrides the sorting with order 5. Among the rest,
    // a later sibling lies in front of an earlier one. The label covers the same point but takes
    // no raycasts, so it is absent.
    EXPECT_THAT(NamesAt(centre), testing::ElementsAre("front", "over", "under"));
    const Canvas& popup = *ui->FindDescendant("popup")->GetComponent<Canvas>();
    // Passing a canvas narrows the search to that canvas: one hit instead of three.
    ASSERT_EQ(events.RaycastUi(centre, &popup).size(), 1);

    // The group sits on the popup itself, yet it removes the graphic below it from the results.
    ui->FindDescendant("popup")->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_THAT(NamesAt(centre), testing::ElementsAre("over", "under"));
    // The foremost graphic gets the tap even though it has no press handler, so the recorder on
    // the one beneath stays out of reach.
    EXPECT_EQ(events.TapTarget(centre)->name, "over");
    EXPECT_FALSE(events.WouldTapReach(*ui->FindDescendant("under"), centre));
    EXPECT_FALSE(events.WouldTapReach(*ui->FindDescendant("label"), centre));

    // The filter sits on the same object as the graphic and takes it out of the results once
    // enabled, which opens the way to the one beneath.
    ui->FindDescendant("over")->GetComponent<Refuser>()->SetEnabled(true);
    EXPECT_THAT(NamesAt(centre), testing::ElementsAre("under"));
    EXPECT_TRUE(events.WouldTapReach(*ui->FindDescendant("under"), centre));
    // The largest graphic is 200 high and reaches 100 from the centre, so a point at 150 misses
    // it.
    EXPECT_THAT(NamesAt(Screen({0, 150})), testing::IsEmpty());
}

TEST_F(EventSystemTest, ScreenPointsReachCollidersThroughTheCamera) {
    const auto world = Build(R"(<Node name="world">
        <Camera name="main" tag="MainCamera" position="0 0 -10" cullingMask="1"/>
        <PressRecorder name="tile" position="1 2 0"><BoxCollider/></PressRecorder>
        <Node name="behind" position="1 2 5"><BoxCollider/></Node>
        <Node name="hidden" position="-1 -2 0" layer="Role"><BoxCollider/></Node>
        <Node name="big" position="-3 2 0" scale="2"><BoxCollider size="1 1 0"/></Node></Node>)");
    const auto ui = BuildUi(R"(<TestGraphic name="cover" stretch="true" active="false"/>)");
    const Camera& camera = *world->FindDescendant("main")->GetComponent<Camera>();
    const auto screenOf = [&](Vec3 point) { return Vec2(camera.WorldToScreenPoint(point)); };
    EventSystem& events = EventSystem::Get();

    // The point lies within half a unit of both box centres across x and y, so both are hit and
    // the nearer comes first.
    const std::vector<RaycastResult> hits = events.RaycastAll(screenOf({1.2f, 2.3f, 0}));
    ASSERT_EQ(hits.size(), 2);
    EXPECT_EQ(hits[0].object->name, "tile");
    // The camera is at z -10 and the tile's front face at -0.5, half a unit before its centre,
    // which makes 9.5.
    EXPECT_NEAR(hits[0].distance, 9.5, 1e-3);
    EXPECT_EQ(hits[1].object->name, "behind");
    // This box is on a layer outside the camera's cullingMask, so a point right at its centre
    // finds nothing.
    EXPECT_THAT(NamesAt(screenOf({-1, -2, 0})), testing::IsEmpty());
    // Scale 2 doubles the unit box around x -3, so it spans -4 to -2: -3.9 is inside and -4.1
    // outside. Its depth of zero does not keep it from being hit.
    EXPECT_THAT(NamesAt(screenOf({-3.9f, 2, 0})), testing::ElementsAre("big"));
    EXPECT_THAT(NamesAt(screenOf({-4.1f, 2, 0})), testing::IsEmpty());
    // Turned by 45 degrees, its corner reaches further out.
    world->FindDescendant("big")->transform.SetLocalEulerAngles({0, 0, 45});
    // The corner now reaches 1.414 from the centre, so -4.3 is inside. The old corner region is
    // not: (-3.9, 2.9) is 0.9 off on both axes, and 0.9 + 0.9 is more than 1.414.
    EXPECT_THAT(NamesAt(screenOf({-4.3f, 2, 0})), testing::ElementsAre("big"));
    EXPECT_THAT(NamesAt(screenOf({-3.9f, 2.9f, 0})), testing::IsEmpty());

    trace.clear();
    const SceneObject& tile = *world->FindDescendant("tile");
    EXPECT_TRUE(events.WouldTapReach(tile, screenOf({1, 2, 0})));
    Input::Get().PressPointer(screenOf({1, 2, 0}));
    RunFrames(1);
    // A collider receives the events but does not count as being under the pointer here; the
    // covering graphic further down does.
    EXPECT_FALSE(events.IsPointerOverGameObject());
    Input::Get().ReleasePointer(screenOf({1, 2, 0}));
    RunFrames(1);
    EXPECT_EQ(trace, "tile.enter tile.down tile.up tile.click1 tile.exit ");

    // Once active, the graphic stands ahead of the colliders. They stay in the list of hits, but a
    // tap no longer reaches the tile.
    ui->FindDescendant("cover")->SetActive(true);
    EXPECT_THAT(NamesAt(screenOf({1, 2, 0})), testing::ElementsAre("cover", "tile", "behind"));
    EXPECT_FALSE(events.WouldTapReach(tile, screenOf({1, 2, 0})));
    Input::Get().PressPointer(screenOf({1, 2, 0}));
    RunFrames(1);
    EXPECT_TRUE(events.IsPointerOverGameObject());
}

TEST_F(EventSystemTest, AnEventTriggerRunsTheEntriesOfEachKind) {
    const auto world = Build(R"(<Node name="world"><Camera name="main" tag="MainCamera" position="0 0 -10"/>
        <EventTrigger name="tile"><BoxCollider/></EventTrigger></Node>)");
    const Ref<EventTrigger> trigger = world->FindDescendant("tile")->GetComponent<EventTrigger>();
    std::string calls;
    trigger->Add(EventTriggerType::PointerEnter, [&](PointerEventData&) { calls += "enter "; });
    // The returned handle names this one entry, so it can be removed later without touching the
    // other entry of the same kind.
    const auto up = trigger->Add(EventTriggerType::PointerUp, [&](PointerEventData&) { calls += "up "; });
    trigger->Add(EventTriggerType::PointerUp, [&](PointerEventData&) { calls += "up again "; });

    Tap({0, 0});
    // Entries of one kind run in the order they were added.
    EXPECT_EQ(calls, "enter up up again ");
    trigger->Remove(up);
    RunFrames(30);
    Tap({0, 0});
    EXPECT_EQ(calls, "enter up up again enter up again ");
}
