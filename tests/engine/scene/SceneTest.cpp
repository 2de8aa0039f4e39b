/*
 * Checks the life cycle of scene objects and the geometry of their transforms and cameras. Tracer
 * writes each hook's name to one shared string, which shows the order of calls and outlives the
 * component. The geometry tests build small trees from templates and compare positions through
 * ExpectNear, with a tolerance for rounding.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Camera.h"
#include "tests/support/EngineTest.h"

namespace {

std::string trace;

struct Tracer : Component {
    void Awake() override { trace += "awake "; }
    void OnEnable() override { trace += "enable "; }
    void Start() override { trace += "start "; }
    void Update() override { trace += "update "; }
    void LateUpdate() override { trace += "late "; }
    void OnDisable() override { trace += "disable "; }
    void OnDestroy() override { trace += "destroy "; }
};

struct Thrower : Component {
    void Update() override { throw std::runtime_error("broken hook"); }
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

using SceneTest = EngineTest;

} // namespace

TEST_F(SceneTest, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    const auto parent = SceneObject::Create("parent");
    // Under an inactive parent not even Awake runs; both first hooks then come during SetActive
    // itself, before any frame.
    parent->SetActive(false);
    const Ref<Tracer> tracer = SceneObject::Create("child", parent)->AddComponent<Tracer>();
    RunFrames(1);
    EXPECT_EQ(trace, "");

    parent->SetActive(true);
    EXPECT_EQ(trace, "awake enable ");
    parent->Destroy();
    // Destroy only marks the object: the reference holds, and the child still gets its start,
    // update and late update before it goes.
    EXPECT_TRUE(tracer);
    RunFrames(2);
    EXPECT_EQ(trace, "awake enable start update late disable destroy ");
    EXPECT_FALSE(tracer);
    EXPECT_EQ(Scene::Get().ObjectCount(), 0);
}

TEST_F(SceneTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    const auto object = SceneObject::Create("object");
    object->AddComponent<Thrower>();
    object->AddComponent<Tracer>();
    RunFrames(1);
    EXPECT_EQ(log.TakeErrors("broken hook"), 1);
    // Only the end is compared, because the string is shared and earlier hooks have written to it.
    // The tracer comes after the thrower on the same object, so its update shows that the
    // exception stopped nothing else.
    EXPECT_THAT(trace, testing::EndsWith("update late "));
}

TEST_F(SceneTest, RectanglesFollowTheirAnchors) {
    const auto panel = Build(R"(<Node size="200 100" position="10 0" scale="2">
        <Node name="corner" anchor="1 1" pivot="1 1" position="-5 -5" size="20 10"/>
        <Node name="inset" stretch="true" size="-20 -20"/></Node>)");
    const Transform& corner = panel->Find("corner")->transform;
    // The panel's top right corner is (100, 50) from its centre; 5 less each way gives (95, 45),
    // and scale 2 plus the panel's position gives (200, 90).
    ExpectNear(corner.Position(), {200, 90, 0});

    panel->transform.SetSizeDelta({400, 100});
    ExpectNear(corner.LocalPosition(), {195, 45, 0});
    // The first corner is the bottom left, 20 by 10 from the pivot: (175 * 2 + 10, 35 * 2) = (360,
    // 70).
    ExpectNear(corner.WorldCorners()[0], {360, 70, 0});
    EXPECT_EQ(panel->Find("inset")->transform.Size(), Vec2(380, 80));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacementEvenUnderAFlatScale) {
    const auto parent = Build(R"(<Node position="5 5" rotation="90"/>)");
    parent->transform.SetLocalScale({2, 2, 0});
    const auto object = Build(R"(<Node position="5 9"/>)");
    object->SetParent(parent);
    // The world offset from the parent is (0, 4); turned back by 90 degrees it is (4, 0), and
    // divided by the scale (2, 0). The z scale of 0 has no inverse and must not spoil the result.
    ExpectNear(object->transform.LocalPosition(), {2, 0, 0});
    ExpectNear(object->transform.TransformPoint({1, 0, 0}), {6, 9, 0});
    // The object is already the parent's child, so this would close a loop.
    EXPECT_THROW(parent->SetParent(object), std::logic_error);
}

TEST_F(SceneTest, CamerasConvertBetweenWorldAndScreen) {
    const auto camera = Build(R"(<Camera name="camera" tag="MainCamera" position="1 0 -10"/>)")->GetComponent<Camera>();
    EXPECT_EQ(Camera::Main(), camera);
    // The point shares the camera's x and so lands in the middle of the width; z is its distance
    // in front of the camera.
    ExpectNear(camera->WorldToScreenPoint({1, 5, 0}), {375, 1624, 10});
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint({2, -3, 4})), {2, -3, 4});
        const Vec4 clip = camera->ViewProjection() * Vec4(2, -3, 4, 1);
        // Dividing by w gives -1 to 1, and halving plus 0.5 gives the viewport's 0 to 1. The depth
        // is 4 - (-10) = 14.
        ExpectNear({Vec2(clip) / clip.w / 2.0f + 0.5f, 14}, camera->WorldToViewportPoint({2, -3, 4}));
    }
}
