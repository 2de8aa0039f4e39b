/*
 * Exercises how group settings combine from a node up through its ancestors, and when a change of
 * alpha makes a graphic below build its mesh again. The first test alters one tree in stages, so
 * each block of expectations rests on the state the block before left behind.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/Graphic.h"
#include "tests/support/EngineTest.h"

namespace {

/// Counts how often its mesh is built.
struct CountingGraphic : Graphic {
    int builds = 0;
    void OnPopulateMesh(Mesh&) override { ++builds; }
};

using CanvasGroupTest = EngineTest;

} // namespace

TEST_F(CanvasGroupTest, AlphasAndFlagsMultiplyDownTheTreeUpToAGroupThatIgnoresItsParents) {
    const auto root = Build(R"(<CanvasGroup name="outer" alpha="0.5" interactable="false">
        <CanvasGroup name="inner" alpha="0.4"><Node name="leaf"/></CanvasGroup></CanvasGroup>)");
    const SceneObject& leaf = *root->Find("inner/leaf");
    const auto inner = root->Find("inner")->GetComponent<CanvasGroup>();
    // 0.5 x 0.4 gives 0.2. The inner group leaves interactable unset, yet the outer group's false
    // still reaches the leaf.
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(leaf), 0.2f);
    EXPECT_FALSE(CanvasGroup::IsInteractable(leaf));
    EXPECT_TRUE(CanvasGroup::BlocksRaycasts(leaf));

    inner->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(leaf), 0.4f);
    EXPECT_TRUE(CanvasGroup::IsInteractable(leaf));

    // A disabled group drops out together with its ignoreParentGroups flag, so the outer values of
    // 0.5 and not interactable apply again.
    inner->SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(leaf), 0.5f);
    EXPECT_FALSE(CanvasGroup::IsInteractable(leaf));
}

TEST_F(CanvasGroupTest, AGraphicBelowBuildsAgainWhenAGroupFadesAndOnlyThen) {
    const auto group = SceneObject::Create("group")->AddComponent<CanvasGroup>();
    const auto graphic = SceneObject::Create("graphic", &group->Object())->AddComponent<CountingGraphic>();
    graphic->CurrentMesh();
    RunFrames(2);
    graphic->CurrentMesh();
    EXPECT_EQ(graphic->builds, 1);

    // The plain field write is given a frame to be noticed, while SetAlpha below shows without
    // one.
    group->alpha = 0.25f;
    RunFrames(1);
    graphic->CurrentMesh();
    EXPECT_EQ(graphic->builds, 2);
    EXPECT_FLOAT_EQ(graphic->InheritedAlpha(), 0.25f);

    group->SetAlpha(0.5f);
    graphic->CurrentMesh();
    EXPECT_EQ(graphic->builds, 3);
}
