/*
 * Holds screens back while a member screen is open. A request made then waits in a first-in,
 * first-out queue, its parameter kept in a map under the same name; otherwise the screen opens
 * directly. The close event of a member opens one waiting screen, so Init has to run before closes
 * can advance the queue.
 */
#include "framework/ui/UIQueueShower.h"

#include "engine/base/Log.h"
#include "framework/core/EventManager.h"
#include "framework/ui/GameUIManager.h"

#include <algorithm>

void UIQueueShower::Init() {
    openListener = EventManager::OnOpenUI.Register({this, &UIQueueShower::OnOpenUI});
    closeListener = EventManager::OnCloseUI.Register({this, &UIQueueShower::OnCloseUI});
}

void UIQueueShower::UnInit() {
    openListener.Resease();
    closeListener.Resease();
}

// Removes one entry, and registering does not check for duplicates, so a name registered twice
// stays a member until it is removed twice.
void UIQueueShower::UnRegisterUI(const std::string& name) {
    if (const auto found = std::ranges::find(memberNames, name); found != memberNames.end())
        memberNames.erase(found);
}

bool UIQueueShower::IsMemberUIShowing() const {
    return std::ranges::any_of(memberNames,
                               [](const std::string& name) { return GameUIManager::Instance().IsHasUI(name); });
}

void UIQueueShower::ShowPanel(const std::string& uiName, std::shared_ptr<ScreenParameter> parameter) {
    if (IsMemberUIShowing()) {
        AddShowQueue(uiName, std::move(parameter));
        return;
    }
    Log::Info("ShowPanel :{0}", uiName);
    GameUIManager::Instance().OpenCSUI(uiName, std::move(parameter));
}

void UIQueueShower::AddShowQueue(const std::string& uiName, std::shared_ptr<ScreenParameter> parameter) {
    Log::Info("AddShowQueue :{0}", uiName);
    // A name already waiting keeps its place, and the parameter given here is dropped even if the
    // first request had none.
    if (std::ranges::find(showQueue, uiName) != showQueue.end())
        return;
    showQueue.push_back(uiName);
    if (parameter)
        showQueueParam[uiName] = std::move(parameter);
}

void UIQueueShower::ShowQueueUI() {
    if (showQueue.empty())
        return;
    // A copy, because pop_front destroys the string that a reference would point to.
    const std::string name = showQueue.front();
    showQueue.pop_front();
    Log::Info("ShowQueueUI :{0}", name);
    std::shared_ptr<ScreenParameter> parameter;
    if (const auto stored = showQueueParam.find(name); stored != showQueueParam.end()) {
        parameter = stored->second;
        // Erased so that a later request for this name without a parameter does not pick up the
        // old one.
        showQueueParam.erase(stored);
    }
    GameUIManager::Instance().OpenCSUI(name, std::move(parameter));
}

void UIQueueShower::OnOpenUI(ScreenBase& /*screen*/) {}

void UIQueueShower::OnCloseUI(ScreenBase& screen) {
    // Members match by the class name of the closing screen, so memberNames must hold names in
    // that form.
    const std::string name = TypeName(typeid(screen));
    Log::Info("OnCloseUI : {0}", name);
    if (std::ranges::find(memberNames, name) != memberNames.end())
        ShowQueueUI();
}
