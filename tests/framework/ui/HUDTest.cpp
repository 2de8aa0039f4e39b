#include "engine/assets/Assets.h"
#include "engine/scene/Display.h"
#include "framework/core/VintaroSimple.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/HUDManager.h"
#include "framework/ui/HUDObject.h"
#include "tests/support/EngineTest.h"

namespace {

struct MarkerParameter : HUDParameter {
    std::string address;
    std::vector<std::string>* heard = nullptr;
};

/// An item that reports its hooks.
struct Marker : HUDEntity {
    explicit Marker(std::shared_ptr<MarkerParameter> parameter)
        : HUDEntity(parameter->address, parameter), heard(*parameter->heard) {}

    void OnInit() override { heard.push_back("init " + _perfabName); }
    void OnShow() override { heard.push_back("show " + _perfabName); }
    void OnClose() override { heard.push_back("close " + _perfabName); }
    void OnBind(SceneObject& bound) override { heard.push_back("bind " + bound.name); }
    void OnUnBind() override { heard.push_back("unbind " + _perfabName); }
    void OnUpdate(SceneObject& bound) override { heard.push_back("update " + bound.name); }

    std::vector<std::string>& heard;
};

class HUDTest : public EngineTest {
protected:
    HUDTest()
        : EngineTest({{"hud/Plate.torbel", R"(<Node name="Plate"><HUDObject/><Node name="text"/></Node>)"},
                      {"hud/Bar.torbel", R"(<Node name="Bar"/>)"}}) {
        Assets::Get().Instantiate("framework/UIRoot");
        Assets::Get().Instantiate("framework/HUD");
        // The world camera shows half the height that the screens' camera shows, so a point at (x, y) in the
        // world appears at (1000 + 2x, 2y) on the screens' side.
        const Ref<SceneObject> eye = SceneObject::Create("World");
        eye->tag = "MainCamera";
        eye->transform.SetPosition({0, 0, -10});
        world = eye->AddComponent<Camera>();
        world->orthographicSize = 5;
        GameUIManager::Instance().uiCamera().orthographicSize = 10;
    }

    std::shared_ptr<MarkerParameter> Parameter(std::string address) {
        auto parameter = std::make_shared<MarkerParameter>();
        parameter->address = std::move(address);
        parameter->heard = &heard;
        return parameter;
    }

    static Vec2 Flat(Vec3 point) { return {point.x, point.y}; }

    static HUDManager& Manager() { return HUDManager::Instance(); }
    Ref<Camera> world;
    std::vector<std::string> heard;
};

} // namespace

TEST_F(HUDTest, ItemsFollowAMovingObjectWithTheirOffsetInTheWorldAndOnTheScreen) {
    const Ref<SceneObject> hero = SceneObject::Create("Hero");
    hero->transform.SetPosition({1, 0, 0});
    const auto plate = Manager().CreateRoleHUD<Marker>(hero, Parameter("hud/Plate"), {1, 2, 0});
    const auto bar = Manager().CreateHUD<Marker>("Bars", Parameter("hud/Bar"), hero, {0, 0, 0});
    ASSERT_TRUE(plate && bar);
    EXPECT_EQ(plate->distance, Vec3(0, 2, 0));
    EXPECT_EQ(bar->distance, Vec3(0));
    bar->SetType(HUDType::UI);

    // The pass of the creating frame finds both still loading and keeps them.
    Manager().groups.at("RoleHUD")->UpdateEntity();
    Manager().groups.at("Bars")->UpdateEntity();
    EXPECT_EQ(Manager().groups.at("RoleHUD")->entities.size(), 1u);
    EXPECT_EQ(Manager().groups.at("Bars")->entities.size(), 1u);

    RunFrames(2);
    ASSERT_TRUE(plate->hudObj && bar->hudObj);
    SceneObject& plateView = plate->hudObj->Object();
    SceneObject& barView = bar->hudObj->Object();
    EXPECT_EQ(plateView.Parent(), Manager().hudRoot.Get());
    EXPECT_EQ(plateView.Find("text")->layer, Scene::Get().LayerNumber("HUD"));
    EXPECT_EQ(barView.Parent(), &Manager().canvas->Object());
    EXPECT_EQ(barView.layer, Scene::Get().LayerNumber("UI"));

    hero->transform.SetPosition({2, -1, 0});
    RunFrames(1);
    EXPECT_EQ(Flat(plateView.transform.Position()), Vec2(2, 1));
    EXPECT_NEAR(barView.transform.Position().x, 1004, 1e-3);
    EXPECT_NEAR(barView.transform.Position().y, -2, 1e-3);

    // The offset applies on the screen too; a hidden object holds its items where they are.
    bar->ChangeBindPelmo(hero, {2, 1, 0});
    hero->SetActive(false);
    hero->transform.SetPosition({-3, 0, 0});
    RunFrames(1);
    EXPECT_NEAR(barView.transform.Position().x, 1004, 1e-3);
    hero->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(Flat(plateView.transform.Position()), Vec2(-3, 2));
    EXPECT_NEAR(barView.transform.Position().x, 1000 - 6, 1e-3);
    EXPECT_NEAR(barView.transform.Position().y, 4, 1e-3);

    // An item whose object has gone is unbound, and stays.
    hero->Destroy();
    heard.clear();
    RunFrames(2);
    EXPECT_THAT(heard, testing::Contains("unbind hud/Plate"));
    EXPECT_FALSE(plate->bindPelmo);
    EXPECT_EQ(Manager().groups.at("RoleHUD")->entities.size(), 1u);
}

TEST_F(HUDTest, AnItemIsKeptWhileItsTemplateLoadsAndReleasedWithItsObject) {
    const Ref<SceneObject> hero = SceneObject::Create("Hero");
    const auto first = Manager().CreateRoleHUD<Marker>(hero, Parameter("hud/Plate"), {});
    const auto second = Manager().CreateRoleHUD<Marker>(hero, Parameter("hud/Bar"), {});
    HUDGroup& group = *Manager().groups.at("RoleHUD");
    group.UpdateEntity();
    ASSERT_EQ(group.entities.size(), 2u);
    EXPECT_TRUE(first->IsLoading());
    RunFrames(2);
    EXPECT_THAT(heard, testing::IsSupersetOf({"init hud/Plate", "bind Hero", "show hud/Plate", "update Hero"}));

    // Both instances go at once; the pass removes one item per frame, and each release frees its template.
    first->hudObj->Object().Destroy();
    second->hudObj->Object().Destroy();
    RunFrames(1);
    std::vector<size_t> sizes;
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames(1);
        sizes.push_back(group.entities.size());
    }
    EXPECT_THAT(sizes, testing::AnyOf(testing::ElementsAre(1u, 0u, 0u), testing::ElementsAre(2u, 1u, 0u)));
    EXPECT_THAT(heard, testing::IsSupersetOf({"close hud/Plate", "close hud/Bar"}));
    EXPECT_FALSE(VintaroSimple::Instance().Release("hud/Plate"));

    // An item removed before its template arrived leaves no instance behind, whether it is still held or gone.
    const auto early = Manager().CreateRoleHUD<Marker>(hero, Parameter("hud/Plate"), {});
    auto dropped = Manager().CreateRoleHUD<Marker>(hero, Parameter("hud/Plate"), {});
    EXPECT_TRUE(Manager().DelRoleHUD(early));
    EXPECT_TRUE(Manager().DelRoleHUD(dropped));
    dropped.reset();
    RunFrames(3);
    EXPECT_TRUE(Scene::Get().FindAll<HUDObject>().empty());
    EXPECT_TRUE(group.entities.empty());
}

TEST_F(HUDTest, BadRequestsAreRefusedWithAnError) {
    const Ref<SceneObject> hero = SceneObject::Create("Hero");
    EXPECT_FALSE(Manager().CreateHUD<Marker>("RoleHUD", std::make_shared<HUDParameter>(), hero, {}));
    EXPECT_EQ(log.TakeErrors("Marker构造函数参数错误 !"), 1);

    const auto plate = Manager().CreateRoleHUD<Marker>(hero, Parameter("hud/Plate"), {1, 2, 0});
    plate->BindPelmo({}, {});
    EXPECT_EQ(log.TakeErrors("绑定对象无效！"), 1);
    EXPECT_EQ(plate->bindPelmo, hero);

    EXPECT_FALSE(Manager().DelHUD("Nobody", plate));
    EXPECT_EQ(Manager().groups.at("RoleHUD")->entities.size(), 1u);
    EXPECT_FALSE(Manager().RegisterHUDGroup(EHUDGroup::RoleHUD));
    EXPECT_EQ(log.TakeErrors("RoleHUD exists already"), 1);
    Manager().UnRegisterHUDGroup(EHUDGroup::RoleHUD);
    EXPECT_TRUE(plate->IsClosed());
    EXPECT_FALSE(Manager().groups.contains("RoleHUD"));
}

TEST_F(HUDTest, APointOnTheDisplaysEdgeCountsAsOutside) {
    const Vec2 size = Display::Get().Size();
    const std::pair<Vec2, bool> cases[] = {
        {{0, 10}, true},      {{10, 10}, false}, {{size.x, 10}, true},
        {{10, size.y}, true}, {{-1, 10}, true},  {{size.x - 1, size.y - 1}, false},
    };
    for (const auto& [point, isOutside] : cases)
        EXPECT_EQ(HUDEntity::IsOverSceen(point), isOutside) << point.x << ", " << point.y;
}
