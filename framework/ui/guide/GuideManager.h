#pragma once

#include "framework/core/SingletonTemplate.h"
#include "framework/ui/guide/GuideAction.h"

#include <map>

/// Records by id in the order in which they were added, as the trigger walks them.
using GuideTable = std::vector<GuideData>;

/// The tutorial engine's state: which guides wait, which are in progress and which are done. Completed ids are
/// kept in the preferences under "ComplatedGuide", and an id may be stored more than once. Main thread only.
class GuideManager : public SingletonTemplate<GuideManager> {
public:
    GuideTable doingGuides;
    GuideTable waitingGuides;
    std::vector<int> complateGuides;
    std::map<int, std::shared_ptr<GuideAction>> doingActions;
    std::vector<GuideData> guideList;

    /// Resets the waiting and running guides to the list, keeps the completed ids of the preferences, and drops
    /// every registered target.
    void LoadData(std::vector<GuideData> list);

    /// The waiting guides, or none while a started guide that makes the others wait is in progress.
    GuideTable GetWaitGuides() const;

    /// Moves a waiting guide to the running ones and starts its action.
    void StartGuide(int id);

    /// Ends a running guide's action, and records the id as completed in any case.
    void ComplateGuide(int id);
    void ComplateAllGuide();

    /// Puts a running guide back among the waiting ones, and forgets one completion of the id.
    void UndoGuide(int id);
    void UndoAllGuide();

    bool HasComplateGuide(int id) const;

private:
    void Save() const;
};
