#pragma once

#include "engine/base/NamedEnum.h"
#include "framework/core/SingletonMono.h"

#include <map>
#include <vector>

/// The groups of routines that can be stopped together.
NAMED_ENUM(EWorkType, Normal = 0, Geming = 1, Battle = 2, Chat = 3, UI = 4, Timer = 5, Assets = 6, Net = 7, Waiter = 8);

/// Runs routines on its own object, in groups, so that a whole group can be stopped at once. A group forgets
/// the routines that have ended by themselves.
class CoroutineMgr : public SingletonMono<CoroutineMgr> {
public:
    /// The live routines of each group that has been used and not cleared since.
    const std::map<EWorkType, std::vector<RoutineHandle>>& Groups() const { return dic; }

    /// Runs the routine up to its first wait and records it in the group.
    RoutineHandle StartCoroutine(EWorkType type, Routine routine);

    /// Stops the routine and takes it out of the group; an empty handle is ignored.
    void StopCoroutine(EWorkType type, const RoutineHandle& handle);

    /// Stops every routine of the group and forgets the group.
    void ClearCoroutines(EWorkType type);

    /// Stops every routine of every group and forgets them all.
    void UnInit() override;

private:
    std::map<EWorkType, std::vector<RoutineHandle>> dic;
};
