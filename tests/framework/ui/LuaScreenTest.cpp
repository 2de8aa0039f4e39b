#include "engine/ui/Button.h"
#include "framework/core/LuaEnvService.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/LuaScreenHelper.h"
#include "framework/ui/LuaTool.h"
#include "framework/ui/ReuseLayout.h"
#include "tests/framework/ui/ScreenTest.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr std::string_view probeView = R"(
<LuaUICtrlBase name="UILuaProbe" stretch="true">
  <List field="list">
    <Item type="Button" go="btn_Close"/>
    <Item type="LuaSubCtrlBase" go="cell1"/>
    <Item type="LuaSubCtrlBase" go="cell2"/>
    <Item type="Pelmo" go="cell2"/>
  </List>
  <Button name="btn_Close"/>
  <Node name="cells">
    <LuaSubCtrlBase name="cell1"><List field="list"><Item type="Button" go="btn_Tap"/></List><Button name="btn_Tap"/></LuaSubCtrlBase>
    <LuaSubCtrlBase name="cell2"><List field="list"><Item type="Button" go="btn_Tap"/></List><Button name="btn_Tap"/></LuaSubCtrlBase>
  </Node>
</LuaUICtrlBase>)";

// The later entry for cell2 hands the object itself, so the script finds it by name as a scene object.
constexpr std::string_view probeScript = R"(
function onOpen()
    print("probe open " .. tostring(param and param.luaParam.label))
    btn_Close:AddClick(function() self:CloseSelf() end)
    first = self:CreateLuaSubScreen("LuaCell", cell1)
    second = self:CreateLuaSubScreen("LuaCell", cell2:GetComponent("LuaSubCtrlBase"))
end
function onShow() print("probe show " .. ctrl:GetObject():GetName()) end
function onClose() print("probe close") end
)";

constexpr std::string_view cellScript = R"(
function onOpen()
    print("cell open " .. ctrl:GetObject():GetName())
    btn_Tap:AddClick(function() print("cell tap " .. ctrl:GetObject():GetName()) end)
end
function onClose() print("cell close " .. ctrl:GetObject():GetName()) end
)";

class LuaScreenTest : public ScreenTest<> {
protected:
    LuaScreenTest()
        : ScreenTest({{"screens/UILuaProbe.torbel", std::string(probeView)},
                      {"scripts/UILuaProbe.lua", std::string(probeScript)},
                      {"scripts/LuaCell.lua", std::string(cellScript)},
                      {"scripts/LuaListCell.lua", "function onOpen() print('list cell ' .. param.index .. ' on ' .. "
                                                  "ctrl:GetObject():GetName()) end"},
                      {"scripts/LuaListOwner.lua",
                       "content:SetOnUpdateCell(function(cell, index) print('filled ' .. index) end)"},
                      {"screens/UILuaSilent.torbel", R"(<LuaUICtrlBase name="UILuaSilent" stretch="true"/>)"}}) {}

    Ref<Button> Tap(std::string_view path) const {
        return manager.GetUI<LuaScreenHelper>("UILuaProbe")->FindChild<Button>(path);
    }

    LuaEnvService& lua = LuaEnvService::Instance();
};

} // namespace

TEST_F(LuaScreenTest, AScriptDrivesItsScreenFromOpenToClose) {
    lua.DoString("GameUIManager.OpenLuaUI('UILuaProbe', { label = 'from lua' })", "Opener");
    EXPECT_EQ(log.Count("probe open"), 0) << "the screen opens on the next frame";
    RunFrames(1);
    EXPECT_EQ(log.Count("probe open from lua"), 1);
    EXPECT_EQ(log.Count("cell open cell1"), 1);
    EXPECT_EQ(log.Count("cell open cell2"), 1);
    RunFrames(1);
    EXPECT_EQ(log.Count("probe show UILuaProbe"), 1);

    manager.OpenLuaUI("UILuaProbe");
    EXPECT_EQ(log.Count("正在加载UI :LuaScreenHelper_UILuaProbe"), 1);
    RunFrames(1);
    EXPECT_EQ(log.Count("probe open"), 1) << "re-opening runs nothing again";

    Tap("btn_Close")->onClick.Invoke();
    EXPECT_EQ(log.Count("probe close"), 1);
    EXPECT_EQ(log.Count("cell close cell2"), 1);
    EXPECT_FALSE(manager.IsHasUI(LuaScreenHelper::KeyFor("UILuaProbe")));
    EXPECT_FALSE(lua.FindLuaEnv("UILuaProbe"));
    EXPECT_FALSE(lua.FindLuaEnv("LuaCell"));
    RunFrames(1);
    EXPECT_EQ(log.Count("probe close"), 1);
    EXPECT_EQ(manager.uiRoot()->ChildCount(), 0);
}

TEST_F(LuaScreenTest, DestroyingOneCellLeavesTheOthersOfTheSameScriptWorking) {
    manager.OpenLuaUI("UILuaProbe");
    RunFrames(2);
    const auto screen = manager.GetUI<LuaScreenHelper>("UILuaProbe");
    const auto cells = screen->GetSubScreens<LuaSubScreenHelper>();
    ASSERT_EQ(cells.size(), 2U);

    screen->DelSubScren(*cells[0]);
    EXPECT_EQ(log.Count("cell close cell1"), 1);
    EXPECT_EQ(lua.FindLuaEnv("LuaCell"), cells[1]->luaEnv);
    Tap("cells/cell2/btn_Tap")->onClick.Invoke();
    EXPECT_EQ(log.Count("cell tap cell2"), 1);

    manager.LuaCloseUI("UILuaProbe");
    EXPECT_EQ(log.Count("cell close cell2"), 1);
    EXPECT_EQ(log.Count("probe close"), 1);
}

TEST_F(LuaScreenTest, AScreenWithoutItsScriptStaysOpenWithoutBehaviour) {
    manager.OpenLuaUI("UILuaSilent");
    RunFrames(2);
    EXPECT_EQ(log.TakeErrors("LoadLuaScript error name:UILuaSilent "), 1);
    log.TakeErrors("no TextAsset at the address \"UILuaSilent\"");
    EXPECT_TRUE(manager.GetUI<LuaScreenHelper>("UILuaSilent"));
    manager.LuaCloseUI("UILuaSilent");
    EXPECT_FALSE(manager.IsHasUI(LuaScreenHelper::KeyFor("UILuaSilent")));
}

TEST_F(LuaScreenTest, ScriptErrorsAreLoggedWithTheirLineAndTheScreenGoesOn) {
    lua.DoString("GameUIManager.OpenLuaUI('UILuaProbe')", "Opener");
    RunFrames(2);
    const auto screen = manager.GetUI<LuaScreenHelper>("UILuaProbe");
    lua.DoString("function onClose() local gone = nil; gone:Close() end", "UILuaProbe", screen->luaEnv);
    screen->onClose = screen->luaEnv.Get("onClose");
    manager.LuaCloseUI("UILuaProbe");
    EXPECT_EQ(log.TakeErrors("lua error: UILuaProbe:1: attempt to index a nil value (local 'gone')"), 1);
    EXPECT_FALSE(manager.IsHasUI(LuaScreenHelper::KeyFor("UILuaProbe")));
    RunFrames(1);
    EXPECT_EQ(manager.uiRoot()->ChildCount(), 0);
}

TEST_F(LuaScreenTest, OpeningByClassNameFindsNoFrameworkScreen) {
    manager.OpenCSUI("LuaScreenHelper");
    EXPECT_EQ(log.TakeErrors("there is no screen class \"LuaScreenHelper\""), 1);
}

TEST_F(LuaScreenTest, AListRunsItsCellScriptInEveryCellAndAScriptFillsThem) {
    const Ref<SceneObject> ui =
        Build(R"(<Node name="ui"><Node name="view" size="300 300"><ScrollRect horizontal="false"/>
        <ReuseLayout name="content" anchor="0 1" pivot="0 1" size="300 300" cellSize="100 100" space="10"
                     luaCellScreenBase="LuaListCell" cellCount="10"><LuaSubCtrlBase name="cell" size="100 100"/>
        <Node name="m_PointingFirstArrow"/><Node name="m_PointingEndArrow"/></ReuseLayout></Node></Node>)");
    const LuaRef owner = lua.GetLuaEnv("LuaListOwner");
    LuaTool::InjectionCtrl(owner, {{CtrlType::ReuseLayout, ui->FindDescendant("content")}});
    lua.DoString(Assets::Get().Load<TextAsset>("LuaListOwner")->text, "LuaListOwner", owner);
    RunFrames(1);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(log.Count(Format("list cell {0} on cellClone{0}", index)), 1) << index;
        EXPECT_EQ(log.Count(Format("filled {0}", index)), 1) << index;
    }
    EXPECT_EQ(log.Count("list cell 3"), 0) << "only the cells in view are built";
    EXPECT_EQ(lua.luaScripts.at("LuaListCell").size(), 3U) << "each cell has a table of its own";

    const Ref<SceneObject> list = ui->FindDescendant("content");
    list->transform.SetAnchoredPosition({0, 220});
    RunFrames(1);
    EXPECT_EQ(log.Count("list cell 4 on cellClone4"), 1);
    list->transform.SetAnchoredPosition({0, 0});
    RunFrames(1);
    EXPECT_EQ(log.Count("list cell 0 on cellClone0"), 2) << "a cell that comes back runs its onOpen again";
}
