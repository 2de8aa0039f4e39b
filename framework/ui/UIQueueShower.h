#pragma once

#include "framework/core/EventHelper.h"
#include "framework/core/SingletonTemplate.h"
#include "framework/ui/ScreenParameter.h"

#include <deque>
#include <map>
#include <vector>

class ScreenBase;

/// Holds pop-ups back while one of a set of member screens is open, and opens them one at a time as members
/// close.
class UIQueueShower : public SingletonTemplate<UIQueueShower> {
public:
    std::vector<std::string> memberNames;
    std::deque<std::string> showQueue;
    std::map<std::string, std::shared_ptr<ScreenParameter>> showQueueParam;

    void Init() override;
    void UnInit() override;

    void RegisterUI(const std::string& name) { memberNames.push_back(name); }
    void UnRegisterUI(const std::string& name);
    bool IsMemberUIShowing() const;

    /// Opens the screen by class name now, or queues it while a member is open.
    void ShowPanel(const std::string& uiName, std::shared_ptr<ScreenParameter> parameter = nullptr);

    /// Queues the screen once; a second request keeps the first parameter.
    void AddShowQueue(const std::string& uiName, std::shared_ptr<ScreenParameter> parameter = nullptr);

    /// Opens the first queued screen.
    void ShowQueueUI();

private:
    void OnOpenUI(ScreenBase& screen);
    void OnCloseUI(ScreenBase& screen);

    EventHelper openListener;
    EventHelper closeListener;
};
