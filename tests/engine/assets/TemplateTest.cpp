/*
 * Turns template markup into nodes and components and checks how fields are bound, how copies are
 * kept apart and what errors say. A probe component offers fields of several kinds, and the
 * fixture supplies small templates and text files. The tests build markup or instantiate
 * templates, then compare references, values and messages. Asset addresses and the release of
 * instances are checked with the same files.
 */
#include "engine/assets/Template.h"

#include "engine/scene/SceneEvent.h"
#include "tests/support/EngineTest.h"

namespace {

// Has plain values, references to a component and to a node, lists, nested rows and an event, so
// that one element of markup can exercise these kinds of binding.
struct Probe : Component {
    struct Row {
        int id = 0;
        Ref<SceneObject> node;
        FIELDS(id, node)
    };

    std::string label;
    int count = 0;
    Ref<Probe> partner;
    Ref<SceneObject> marker;
    std::vector<Vec2> points;
    std::vector<Row> rows;
    SceneEvent onPoke;
    COMPONENT_FIELDS(Component, label, count, partner, marker, points, rows, onPoke)

    void Poke() { ++count; }
};

REGISTER_COMPONENT(Probe);
// Lets markup name the method as Probe.Poke in an event attribute.
REGISTER_METHOD(Probe, Poke);

struct TemplateTest : EngineTest {
    // Badge has default parameters, which an include may replace. Loop and Mirror lead back to
    // themselves, one by including and one by reference. The two files called twin make that bare
    // name ambiguous.
    TemplateTest()
        : EngineTest(
              {{"parts/Badge.torbel",
                R"(<Probe name="badge" label="$label" count="$count"><Parameters label="?" count="2"/></Probe>)"},
               {"parts/Loop.torbel", R"(<Include template="Loop"/>)"},
               {"parts/Mirror.torbel", R"(<Probe name="mirror" marker="@Mirror"/>)"},
               {"notes/prize0.3.txt", "small"},
               {"notes/a/twin.txt", "a"},
               {"notes/b/twin.txt", "b"}}) {}
};

} // namespace

TEST_F(TemplateTest, BindsFieldsAndRepointsThemIntoEachCopy) {
    // No attribute sets partner; it is filled from the node of that name, here the included badge.
    // The include gives a label and leaves the parameter count at 2, but the nested Probe element
    // then sets the field to 5.
    const auto first = Build(R"(<Probe name="root" points="1 2, 3 4" onPoke="partner:Probe.Poke">
        <List field="rows"><Item id="1" node="box/marker"/><Item id="2" node="@Badge"/></List>
        <Include template="Badge" name="partner" label="你好"><Probe count="5"/></Include>
        <Node name="box"><Node name="marker" active="false"/></Node></Probe>)");
    // The event must now point at the partner inside the copy. Poking raises that one from 5 to 6
    // and leaves the first at 5.
    const auto copy = Instantiate(first->GetComponent<Probe>());
    copy->onPoke.Invoke();

    EXPECT_EQ(copy->partner->label, "你好");
    EXPECT_EQ(copy->partner->count, 6);
    EXPECT_EQ(first->GetComponent<Probe>()->partner->count, 5);
    EXPECT_EQ(copy->marker, copy->Object().Find("box/marker"));
    EXPECT_EQ(copy->rows[0].node, copy->marker);
    // A reference with @ names a template, not a node of this tree, so the instance made from it
    // has the default label.
    EXPECT_EQ(Instantiate(copy->rows[1].node)->GetComponent<Probe>()->label, "?");
    EXPECT_THAT(copy->points, testing::ElementsAre(Vec2(1, 2), Vec2(3, 4)));
}

TEST_F(TemplateTest, MistakesNameFileAndLine) {
    // Markup and the part of the message that it must cause. A bad parameter value is reported
    // with two places: the line in the template that uses it and the line that passed it.
    const std::pair<std::string, std::string> cases[] = {
        {"<Prob/>", "inline.torbel:2: unknown component <Prob>"},
        {"<Probe cont='1'/>", "inline.torbel:2: Probe: unknown key \"cont\""},
        {"<Probe count='many'/>", "inline.torbel:2: Probe: count: expected an integer"},
        {"<Probe marker='nobody'/>", "inline.torbel:2: Probe: marker: there is no node \"nobody\""},
        {"<Probe/><Node name='partner'/>", "inline.torbel:2: Probe: partner: the node \"partner\" has no Probe"},
        {"<Probe onPoke='Probe.Prod'/>", "unknown method \"Probe.Prod\""},
        {"<Node layer='Sky'/>", "inline.torbel:2: unknown layer"},
        {"<Node size='1'/>", "inline.torbel:2: size: expected 2 numbers"},
        {"<Include template='Badge' lable='x'/>", "inline.torbel:2: unknown attribute \"lable\""},
        {"<Include template='Badge' count='many'/>",
         "Badge.torbel:1 ($count from inline.torbel:2): Probe: count: expected an integer"},
        {"<Include template='Loop'/>", "includes itself"},
        {"<Probe marker='@Mirror'/>", "refers to itself"},
        {"<Node", "inline.torbel:2: "},
    };
    for (const auto& row : cases)
        EXPECT_THAT([&] { Build("<Node>\n" + row.first + "</Node>"); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(row.second)));
}

TEST_F(TemplateTest, AddressesAreKeysAndNeverPaths) {
    Assets& assets = Assets::Get();
    // The ending does not count, so .json still finds the .txt file, yet the .3 in the name is not
    // taken for an ending.
    EXPECT_EQ(assets.Require<TextAsset>("prize0.3"), assets.Require<TextAsset>("notes/prize0.3.json"));
    // One folder is enough to tell the twins apart.
    EXPECT_EQ(assets.Require<TextAsset>("b/twin")->text, "b");
    // The label takes in the subfolders: the prize and both twins.
    EXPECT_EQ(assets.LoadLabel<TextAsset>("notes").size(), 3);
    // An ambiguous name, a path with dots and a full path on the disk. These give nothing and log
    // one error with the address in it.
    for (const std::string& address :
         {std::string("twin"), std::string("notes/../notes/a/twin.txt"), folder / "assets/notes/a/twin.txt"}) {
        EXPECT_FALSE(assets.Load<TextAsset>(address));
        EXPECT_EQ(log.TakeErrors(address), 1);
    }
}

TEST_F(TemplateTest, ReleasesOnlyTheInstancesThatItMade) {
    const auto instance = Assets::Get().Instantiate("Badge");
    // The copy comes from the instance and not from Assets, so releasing it there is refused and
    // it outlives the instance.
    const auto copy = Instantiate(instance);
    EXPECT_FALSE(Assets::Get().ReleaseInstance(copy));
    EXPECT_TRUE(Assets::Get().ReleaseInstance(instance));
    RunFrames(1);
    EXPECT_FALSE(instance);
    EXPECT_TRUE(copy);
}
