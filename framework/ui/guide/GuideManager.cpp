/*
 * Moves guide records between waiting and running lists, and writes the completed ids to the local
 * store after a completion or an undo. LoadData fills the waiting list and has to come before the
 * rest. StartGuide takes a record out of it and runs an action chosen by the record's mode;
 * ComplateGuide or UndoGuide ends that run. The action map uses the same ids as the running list,
 * so code that removes from one must also remove from the other.
 */
#include "framework/ui/guide/GuideManager.h"

#include "engine/base/Log.h"
#include "framework/core/LocalName.h"
#include "framework/core/LocalStore.h"
#include "framework/ui/guide/GuideComponentMgr.h"

#include <algorithm>

namespace {

GuideTable::iterator FindGuide(GuideTable& table, int id) {
    return std::ranges::find(table, id, &GuideData::id);
}

// A mode outside the three cases gives null; StartGuide then keeps the record among the running
// guides without an action.
std::shared_ptr<GuideAction> MakeAction(const GuideData& record) {
    switch (record.mode) {
    case EGuideMode::Overlay:
        return std::make_shared<OverlayGuideAction>(record);
    case EGuideMode::Hollow:
        return std::make_shared<HollowGuideAction>(record);
    case EGuideMode::Lua:
        return std::make_shared<LuaGuideAction>(record);
    }
    return nullptr;
}

} // namespace

void GuideManager::LoadData(std::vector<GuideData> list) {
    complateGuides.clear();
    if (const std::string saved = LocalStore::GetStringValue(std::string(LocalName::ComplatedGuide)); !saved.empty()) {
        try {
            // A parse or conversion error skips the assignment, so the completed list stays empty
            // and loading goes on.
            complateGuides = FromJson<std::vector<int>>(Json::Parse(saved));
        } catch (const std::exception& error) {
            Log::Error("the completed guides cannot be read: {0}", error.what());
        }
    }
    GuideComponentMgr::DestroyInstance();
    doingActions.clear();
    waitingGuides.clear();
    doingGuides.clear();
    guideList = std::move(list);
    // The first record of an id wins: ids 1, 2, 1 give two waiting guides, while `guideList` keeps
    // all three records.
    for (const GuideData& record : guideList)
        if (FindGuide(waitingGuides, record.id) == waitingGuides.end())
            waitingGuides.push_back(record);
}

GuideTable GuideManager::GetWaitGuides() const {
    if (std::ranges::any_of(doingGuides, &GuideData::wait))
        return {};
    return waitingGuides;
}

void GuideManager::StartGuide(int id) {
    const auto waiting = FindGuide(waitingGuides, id);
    if (waiting == waitingGuides.end())
        return;
    // Copied, because the erase below invalidates the iterator and the record is still needed for
    // the action.
    const GuideData record = *waiting;
    waitingGuides.erase(waiting);
    doingGuides.push_back(record);
    const std::shared_ptr<GuideAction> action = MakeAction(record);
    if (!action)
        return;
    action->PrepareAction();
    doingActions.insert_or_assign(id, action);
}

void GuideManager::ComplateGuide(int id) {
    if (const auto doing = FindGuide(doingGuides, id); doing != doingGuides.end()) {
        doingGuides.erase(doing);
        if (const auto found = doingActions.find(id); found != doingActions.end()) {
            // Both entries go before ComplateAction runs, and the local pointer keeps the action
            // alive. If ending it closes a hollow screen, whose OnClose calls ComplateGuide again,
            // no running guide is found and the action is not ended twice.
            const std::shared_ptr<GuideAction> action = found->second;
            doingActions.erase(found);
            action->ComplateAction();
        }
    }
    complateGuides.push_back(id);
    Save();
}

void GuideManager::ComplateAllGuide() {
    // Running actions are dropped here without a call to ComplateAction.
    doingActions.clear();
    waitingGuides.clear();
    doingGuides.clear();
    for (const GuideData& record : guideList)
        complateGuides.push_back(record.id);
    Save();
}

void GuideManager::UndoGuide(int id) {
    if (const auto doing = FindGuide(doingGuides, id); doing != doingGuides.end()) {
        // Copied before the erase; the guide rejoins behind those already waiting, so the trigger
        // tests it last.
        waitingGuides.push_back(*doing);
        doingGuides.erase(doing);
        doingActions.erase(id);
    }
    if (const auto done = std::ranges::find(complateGuides, id); done != complateGuides.end()) {
        // Removes the first match only: undoing 3 in 3, 7, 3 leaves 7, 3, and HasComplateGuide(3)
        // still holds.
        complateGuides.erase(done);
        Save();
    }
}

void GuideManager::UndoAllGuide() {
    complateGuides.clear();
    Save();
}

bool GuideManager::HasComplateGuide(int id) const {
    return std::ranges::find(complateGuides, id) != complateGuides.end();
}

void GuideManager::Save() const {
    LocalStore::SetStringValue(std::string(LocalName::ComplatedGuide), ToJson(complateGuides).ToString());
}
