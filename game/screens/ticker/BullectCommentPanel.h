#pragma once

#include "engine/tween/TweenHandle.h"
#include "framework/ui/ScreenBase.h"
#include "game/screens/ticker/BullectCommentData.h"
#include "game/screens/ticker/Bullet.h"

#include <array>

class BullectCommentPanelCtrl : public UICtrlBase {
public:
    /// The item that each spawn copies.
    Ref<Bullet> item;
    /// The two lanes' anchors, where items start.
    std::vector<Ref<SceneObject>> creatPoint1;
    /// The strip, shown or hidden by the hub's switch.
    Ref<SceneObject> pre;

    COMPONENT_FIELDS(UICtrlBase, item, creatPoint1, pre)
};

/// The ticker: every 15 s one made-up withdrawal slides across each of its two lanes, taking 20 s.
class BullectCommentPanel final : public ScreenBase {
public:
    explicit BullectCommentPanel(std::shared_ptr<ScreenParameter> param)
        : ScreenBase("BullectCommentPanel", std::move(param)) {}

    /// The characters of the name pool, one UTF-8 character each.
    static std::vector<std::string> Characters(const std::string& text);

    /// Spawns one item in the lane, 0 or 1.
    void Ran(const std::vector<std::string>& pool, int lane);
    Routine Restart(int lane);
    void SetSwich(bool on);

    const std::vector<std::string>& Pool() const { return str; }

protected:
    void OnLoadSuccessed() override;
    void OnClose() override;

private:
    Ref<BullectCommentPanelCtrl> mctrl;
    BullectCommentData data;
    std::array<RoutineHandle, 2> routines;
    std::vector<std::string> str;
    std::array<TweenHandle, 2> tweener;
};
