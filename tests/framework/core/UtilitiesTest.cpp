/*
 * Checks small framework helpers: layer lookups, component and transform shortcuts, and
 * conversions between enumeration values, names and numbers. The tests share no objects; each
 * builds what it needs. Several cases pass a value or component that does not exist and expect a
 * fallback instead of a failure.
 */
#include "framework/core/EnumTools.h"
#include "framework/core/PelmoEx.h"
#include "tests/support/EngineTest.h"

namespace {

using UtilitiesTest = EngineTest;

// First repeats the value of Left to test duplicates: looking up 1 gives "Left", the earlier name,
// while the list of values holds both, ordered by value and not by declaration.
NAMED_ENUM(Flags, None = 0, Left = 1, Right = 2, Both = 3, First = 1);

struct Probe : Component {};

} // namespace

TEST_F(UtilitiesTest, FrameworkLayersAreTheEnginesLayersOfTheSameName) {
    EXPECT_EQ(OrvaneLayerMask::NameToLayer(EOrvaneLayer::UI), 5);
    // The mask is the bit of the layer's number: 1 << 5 is 32.
    EXPECT_EQ(OrvaneLayerMask::CullingMask(EOrvaneLayer::UI), 32);
    EXPECT_EQ(OrvaneLayerMask::CullingMask(EOrvaneLayer::HUD), 1 << 10);
    EXPECT_EQ(OrvaneLayerMask::LayerToName(9), EOrvaneLayer::TopUI);
    EXPECT_EQ(OrvaneLayerMask::LayerToName(10), EOrvaneLayer::Default) << "HUD is not recognised";
    EXPECT_EQ(OrvaneLayerMask::LayerToName(11), EOrvaneLayer::Default);
}

TEST_F(UtilitiesTest, SetLayerReachesEveryDepth) {
    const auto top = SceneObject::Create("top");
    const auto deep = SceneObject::Create("deep", SceneObject::Create("middle", top));
    PelmoEx::SetLayer(*top, EOrvaneLayer::UI, false);
    // Without the last argument set, the children keep their layer.
    EXPECT_EQ(deep->layer, 0);
    PelmoEx::SetLayer(*top, EOrvaneLayer::Role, true);
    EXPECT_EQ(top->layer, 7);
    EXPECT_EQ(deep->layer, 7);
}

TEST_F(UtilitiesTest, ComponentHelpersLeaveAGoneComponentAlone) {
    const auto object = SceneObject::Create("holder");
    const Ref<Probe> probe = PelmoEx::AddAndGetComponent<Probe>(*object);
    EXPECT_EQ(PelmoEx::AddAndGetComponent<Probe>(*object), probe);
    PelmoEx::SetActiveEx(probe, false);
    EXPECT_FALSE(PelmoEx::GetActiveEx(probe));
    // The node has no rectangle to return until it is given a size.
    EXPECT_EQ(PelmoEx::rectTransform(probe), nullptr);
    object->transform.SetSize({10, 20});
    EXPECT_EQ(PelmoEx::rectTransform(probe), &object->transform);

    PelmoEx::RemoveComponent<Probe>(*object);
    // The removal is complete after a frame; the holder lives on, but one gone reference is enough
    // for IsNull.
    RunFrames(1);
    EXPECT_TRUE(PelmoEx::IsNull(object, probe));
    PelmoEx::SetActiveEx(probe, true);
    // Still inactive from the earlier call, so activating through the gone component changed
    // nothing.
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FALSE(PelmoEx::GetActiveEx(probe));
}

TEST_F(UtilitiesTest, EnumerationsConvertByNameAndValue) {
    EXPECT_EQ(EnumTools::EnumTypeConvertInt(Flags::Right), 2);
    // A number that no enumerator has gives a fixed fallback here, and an empty text from the
    // string conversion.
    EXPECT_EQ(EnumTools::EnumTypeConvertInt(static_cast<Flags>(5)), -999999999);
    EXPECT_EQ(EnumTools::EnumTypeConvertString(static_cast<Flags>(5)), "");
    EXPECT_EQ(EnumTools::GetEnumName<Flags>(1), "Left");
    EXPECT_EQ(EnumTools::GetEnumName<Flags>(7), std::nullopt);
    EXPECT_EQ(EnumTools::GetEnumValue<Flags>("Both"), Flags::Both);
    // Names are matched with their case.
    EXPECT_EQ(EnumTools::GetEnumValue<Flags>("both"), std::nullopt);
    EXPECT_THAT(EnumTools::GetEnumValues<Flags>(),
                testing::ElementsAre(Flags::None, Flags::Left, Flags::First, Flags::Right, Flags::Both));
    EXPECT_EQ(EnumTools::ValueConvertEnumType<Flags>(4), std::nullopt);
}
