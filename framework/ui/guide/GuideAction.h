#pragma once

#include "engine/base/Ref.h"
#include "engine/lua/LuaRef.h"
#include "framework/ui/ScreenParameter.h"
#include "framework/ui/guide/GuideData.h"

#include <memory>

struct UIGuideScreenParam;

/// What a started guide does, by its mode. The guide manager owns it from the start of the guide to its end;
/// callbacks that it leaves behind hold it weakly.
class GuideAction : public LogicObject {
public:
    explicit GuideAction(GuideData data) : data(std::move(data)) {}

    GuideData data;

    /// Starts the action at once, or after the guide's delay.
    virtual void PrepareAction();

    /// Opens the guide's extra screen, when it names one.
    virtual void StartAction();

    /// Closes the guide's extra screen, when it names one.
    virtual void ComplateAction();

    /// Tells the open guide screen where the target is, when it can be found.
    virtual void FindCloneButton();

protected:
    /// The parameter of a guide screen that shows this action.
    std::shared_ptr<UIGuideScreenParam> ScreenParam();
};

/// Shows a clickable copy of the target above a dark mask.
class OverlayGuideAction : public GuideAction {
public:
    using GuideAction::GuideAction;
    void StartAction() override;
    void ComplateAction() override;
};

/// Darkens everything but a cut-out around the target.
class HollowGuideAction : public GuideAction {
public:
    using GuideAction::GuideAction;
    void StartAction() override;
    void ComplateAction() override;

    /// Hands the record's cut-out to the open hollow screen.
    void SendMaskRect();
};

/// Hands the guide to a script, which gets the record as `data` and may define `onStartGuide` and
/// `onComplateGuide`.
class LuaGuideAction : public GuideAction {
public:
    using GuideAction::GuideAction;
    void StartAction() override;
    void ComplateAction() override;

    LuaRef luaEnv;
    LuaRef onStartGuide;
    LuaRef onComplateGuide;

private:
    void RunScript(const std::string& text);
};

/// The parameter of the guide screens: the record and its running action.
struct UIGuideScreenParam : ScreenParameter {
    UIGuideScreenParam() = default;
    UIGuideScreenParam(GuideData data, std::shared_ptr<GuideAction> action)
        : data(std::move(data)), action(std::move(action)) {}

    GuideData data;
    std::shared_ptr<GuideAction> action;
};
