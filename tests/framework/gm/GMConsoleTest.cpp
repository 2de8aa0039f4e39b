#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "framework/core/AssemblyHelper.h"
#include "framework/gm/GMCommandManager.h"
#include "framework/gm/GMData.h"
#include "framework/gm/GMGUI.h"
#include "framework/gm/GMLocalStore.h"
#include "framework/gm/GMManager.h"
#include "framework/gm/GMUIBase.h"
#include "framework/gm/SetLocalStore.h"
#include "framework/gm/UIDrawer.h"
#include "tests/support/EngineTest.h"

namespace {

/// A command with two fields that keeps what it was run with.
class TwoFields : public GMCommand {
public:
    TwoFields() : GMCommand("两个输入", typeid(TwoFields)) {}
    void RequestProtocol(const std::vector<std::any>& inputs) override {
        ran.clear();
        for (const std::any& input : inputs)
            ran.push_back(std::any_cast<std::string>(input));
    }
    static inline std::vector<std::string> ran;
};
REGISTER_GM_COMMAND(ClassModule::Game, TwoFields, GMCommand);
GM_COMMAND_INFO(TwoFields, "测试/输入");
GM_COMMAND_PARAM(TwoFields, "name:数量,type:Input", "name:名字,type:Input", "name:开关,type:Toggle");

/// Derives from a command, not from the base directly, so discovery passes over it.
class MoreFields final : public TwoFields {};
REGISTER_GM_COMMAND(ClassModule::Game, MoreFields, TwoFields);
GM_COMMAND_INFO(MoreFields, "测试/更多");

/// Its parameter type is unknown, so the parameter becomes a label; it sits under two paths.
class OddField final : public GMCommand {
public:
    OddField() : GMCommand("奇怪", typeid(OddField)) {}
};
REGISTER_GM_COMMAND(ClassModule::Game, OddField, GMCommand);
GM_COMMAND_INFO(OddField, "测试/奇怪");
GM_COMMAND_INFO(OddField, "用户");
GM_COMMAND_PARAM(OddField, "name:滑块,type:Slider", "no type");

std::vector<std::string> NamesOf(const UIDataNode& node) {
    std::vector<std::string> names;
    names.reserve(node.children.size());
    for (const auto& child : node.children)
        names.push_back(child->name);
    return names;
}

GMCustom& PanelOf(const GMUIMenu& menu) {
    return dynamic_cast<GMCustom&>(*menu.list.at(0));
}

class GMConsoleTest : public EngineTest {
protected:
    /// Finds the commands and opens the menu at the path.
    GMUIMenu& Open(std::string_view path) {
        GMManager::Instance().ChangeMenu(path);
        return dynamic_cast<GMUIMenu&>(*UIDrawer::Instance().currentUI);
    }
};

TEST_F(GMConsoleTest, DiscoveryBuildsTheTreeFromTheDirectCommandsGameModuleFirst) {
    GMManager::CreateInstance();
    EXPECT_EQ(log.TakeErrors("不支持这个类型：Slider"), 2);
    EXPECT_EQ(log.TakeErrors("A GM parameter needs a name and a type: no type"), 2);
    const UIDataNode& root = *GMData::Instance().root;
    EXPECT_EQ(NamesOf(root), (std::vector<std::string>{"测试", "用户"}));
    EXPECT_EQ(NamesOf(*root.Find("测试")), (std::vector<std::string>{"输入", "奇怪"}));
    EXPECT_EQ(NamesOf(*root.Find("用户")), (std::vector<std::string>{"奇怪", "清除本地数据"}));
    EXPECT_EQ(root.Find("用户/清除本地数据")->children.at(0)->type, EGMUIType::Custom);
    EXPECT_EQ(root.Find("测试/更多"), nullptr);
    EXPECT_EQ(root.Find("用户/清除账号/x"), nullptr);

    // The root is shown first; the same command under two paths is one command.
    EXPECT_EQ(GMManager::Instance().currentNode, &root);
    EXPECT_EQ(GMCommandManager::Instance().commands.size(), 3u);
    const auto odd = GMCommandManager::Instance().FindCommand("奇怪");
    ASSERT_EQ(odd->attr.size(), 1u);
    EXPECT_EQ(odd->attr[0]->type, EGMUIType::Lable);

    // A second command of the same name under one path is refused, and the first stays.
    const auto first = GMCommandManager::Instance().FindCommand("两个输入");
    EXPECT_FALSE(GMData::Instance().AddGMCommand("测试/输入", std::make_shared<TwoFields>()));
    EXPECT_EQ(log.TakeErrors("添加节点失败:测试/输入"), 1);
    EXPECT_EQ(root.Find("测试/输入")->children.size(), 1u);
    // Under another path it shows twice, and both entries run the first command.
    EXPECT_TRUE(GMData::Instance().AddGMCommand("测试", std::make_shared<TwoFields>()));
    EXPECT_EQ(NamesOf(*root.Find("测试")), (std::vector<std::string>{"输入", "奇怪", "两个输入"}));
    EXPECT_EQ(GMCommandManager::Instance().FindCommand("两个输入"), first);
}

TEST_F(GMConsoleTest, ACommandStartsWithItsRememberedInputsAndRemembersWhatItRanWith) {
    Preferences::Get().SetString("两个输入", "7");
    GMManager::CreateInstance();
    log.TakeErrors("不支持这个类型");
    log.TakeErrors("A GM parameter needs");
    GMUIMenu& menu = Open("测试/输入");
    GMCustom& panel = PanelOf(menu);
    ASSERT_EQ(panel.list.size(), 3u);
    auto& count = dynamic_cast<GMUIInput&>(*panel.list[0]);
    auto& name = dynamic_cast<GMUIInput&>(*panel.list[1]);
    EXPECT_EQ(count.inputContent, "7");
    EXPECT_EQ(name.inputContent, "0");
    EXPECT_NE(dynamic_cast<GMUIToggle*>(panel.list[2].get()), nullptr);

    name.inputContent = "x";
    panel.btnOk.onClick();
    EXPECT_EQ(TwoFields::ran, (std::vector<std::string>{"7", "x"}));
    EXPECT_EQ(Preferences::Get().GetString("两个输入"), "7|x");
    EXPECT_EQ(log.Count("d::7|x"), 1);
    EXPECT_EQ(log.TakeErrors("两个输入命令已经执行!"), 1);
    EXPECT_EQ(GMLocalStore::Instance().LoadData("两个输入"), (std::vector<std::string>{"7", "x"}));
    EXPECT_TRUE(GMLocalStore::Instance().LoadData("nothing").empty());
}

TEST_F(GMConsoleTest, ClearingTheLocalDataDeletesEveryPreferenceItsOwnInputsIncluded) {
    Preferences::Get().SetString("some key", "value");
    Preferences::Get().SetInt("level", 4);
    GMManager::CreateInstance();
    log.TakeErrors("不支持这个类型");
    log.TakeErrors("A GM parameter needs");
    GMCustom& panel = PanelOf(Open("用户/清除本地数据"));
    EXPECT_TRUE(panel.list.empty());
    panel.Run();
    EXPECT_EQ(log.Count("完成本地数据清除"), 1);
    EXPECT_EQ(log.TakeErrors("点击清除本地数据命令已经执行!"), 1);
    EXPECT_FALSE(Preferences::Get().HasKey("some key"));
    EXPECT_FALSE(Preferences::Get().HasKey("level"));
    // What the run stores afterwards is the empty text of a command without fields.
    EXPECT_EQ(Preferences::Get().GetString("点击清除本地数据", "absent"), "");
    EXPECT_TRUE(Preferences::Get().HasKey("点击清除本地数据"));
}

TEST_F(GMConsoleTest, MenusGoDownAndBackAndAMissingPathChangesNothing) {
    GMManager::CreateInstance();
    log.TakeErrors("不支持这个类型");
    log.TakeErrors("A GM parameter needs");
    GMManager& manager = GMManager::Instance();
    manager.ChangeMenu("用户");
    const UIDataNode* users = manager.currentNode;
    EXPECT_EQ(users->name, "用户");
    manager.ChangeMenu("用户/没有");
    EXPECT_EQ(manager.currentNode, users);
    manager.BackMenu();
    EXPECT_EQ(manager.currentNode->name, "root");
    manager.BackMenu();
    EXPECT_EQ(manager.currentNode->name, "root");
}

TEST_F(GMConsoleTest, TheWindowShowsTheRootMenuAtOnceAndItsCloseButtonDestroysIt) {
    GMGUI::CreateInstance();
    log.TakeErrors("不支持这个类型");
    log.TakeErrors("A GM parameter needs");
    RunFrames(2);
    const auto* menu = dynamic_cast<const GMUIMenu*>(UIDrawer::Instance().currentUI.get());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->dataNode->name, "root");
    ASSERT_EQ(Scene::Get().FindAll<GMGUI>().size(), 1u);

    // The root's row of menus, 60 high, then "关闭" below it; the GUI counts from the top, the input from the bottom.
    const Vec2 close(100, static_cast<float>(engine.Options().size.y) - 100);
    Input::Get().PressPointer(close);
    Input::Get().ReleasePointer(close);
    RunFrames(3);
    EXPECT_TRUE(Scene::Get().FindAll<GMGUI>().empty());
}

TEST_F(GMConsoleTest, ClassesAreFoundByNameOnlyInTheirOwnModule) {
    const AssemblyHelper& assemblies = AssemblyHelper::Instance();
    EXPECT_EQ(assemblies.gameframe.name, "TarvikGameFramework");
    ASSERT_TRUE(assemblies.GetType("TwoFields"));
    EXPECT_EQ(assemblies.GetType("TwoFields")->type, typeid(TwoFields));
    EXPECT_FALSE(assemblies.GetTypeByGameframe("TwoFields"));
    ASSERT_TRUE(assemblies.GetTypeByGameframe("SetLocalStore"));
    EXPECT_FALSE(assemblies.GetType("SetLocalStore"));
    EXPECT_FALSE(assemblies.GetType("NoSuchClass"));

    // The game's module lists its classes in the order they joined; a framework class is not among them.
    const std::vector<ClassInfo>& game = assemblies.GetTypes();
    const auto position = [&](std::string_view name) { return std::ranges::find(game, name, &ClassInfo::name); };
    EXPECT_LT(position("TwoFields"), position("MoreFields"));
    EXPECT_EQ(position("SetLocalStore"), game.end());
}

} // namespace
