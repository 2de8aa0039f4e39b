#pragma once

#include "engine/lua/LuaRef.h"
#include "framework/ui/SubScreenBase.h"

class LuaSubScreenHelper;

/// A screen whose behaviour is a script. Its address is both its template's and its script's. The script runs in
/// a table of its own that holds "self" (this screen), "ctrl" (the view), "param" (the parameter) and the view's
/// listed controls by name; the screen calls the script's `onOpen`, `onShow`, `onHide` and `onClose`, each when
/// present. An error in the script is logged with its chunk name and line, and the screen goes on.
///
/// Open and close it through `GameUIManager::OpenLuaUI` and `LuaCloseUI`; it is kept under "LuaScreenHelper_"
/// followed by its address. It is not among the classes that can be opened by name.
class LuaScreenHelper : public ScreenBase {
public:
    LuaScreenHelper(std::string address, std::shared_ptr<ScreenParameter> parameter);
    ~LuaScreenHelper() override;

    static std::string KeyFor(const std::string& address) { return "LuaScreenHelper_" + address; }
    std::string Key() const override { return KeyFor(torbelName); }

    LuaRef luaEnv;
    LuaRef onOpen;
    LuaRef onShow;
    LuaRef onHide;
    LuaRef onClose;

    /// The script last loaded.
    std::string screenName;

    /// Loads the script at the address and runs it in the screen's table, then calls its `onOpen`.
    void LoadLuaScript(const std::string& name);

    /// A sub-screen of this screen on `view`, running the script `subName`.
    std::shared_ptr<LuaSubScreenHelper> CreateLuaSubScreen(const std::string& subName, const Ref<UISubCtrlBase>& view,
                                                           std::shared_ptr<ScreenParameter> parameter = nullptr);

protected:
    void OnLoadSuccessed() override;
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnClose() override;
};

/// A sub-screen or list cell whose behaviour is a script, with `onOpen` and `onClose`. Every instance has a table
/// of its own, so that destroying one leaves the others that run the same script working.
class LuaSubScreenHelper : public SubScreenBase {
public:
    using SubScreenBase::SubScreenBase;
    ~LuaSubScreenHelper() override;

    LuaRef onOpen;
    LuaRef onClose;
    LuaRef luaEnv;
    std::string screenName;

    /// Loads the script at the address into a new table of this sub-screen, then calls its `onOpen`.
    void LoadLuaScript(const std::string& subName);

    /// Takes over a recycled view and calls `onOpen` again.
    void ReBind(const Ref<UISubCtrlBase>& view) override;

protected:
    void OnInit() override {}
    void OnDestroy() override;

private:
    void HandViewToScript();
};
