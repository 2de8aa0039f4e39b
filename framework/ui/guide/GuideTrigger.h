#pragma once

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeName.h"
#include "framework/core/SingletonTemplate.h"
#include "framework/ui/guide/GuideManager.h"

class Scheduler;

/// Tests the waiting guides twice a second and starts the first whose conditions hold, at most one a tick.
/// Subclasses add conditions in `IsTrigger`. Its ticks hold it weakly.
class GuideTrigger : public LogicObject {
public:
    std::shared_ptr<Scheduler> scheduler;

    /// The waiting guides as the last tick saw them.
    GuideTable waitGuides;

    /// Whether the guide may start now: enabled, ready, its screen open and its target found.
    virtual bool IsTrigger(const GuideData& data);

    /// Starts the ticks on the routine manager's object.
    virtual void Init();

    /// Stops them.
    virtual void UnInit();

    /// One tick: starts the first waiting guide that may start.
    void Tick();

private:
    static bool HasTarget(const GuideData& data);
};

/// One trigger of each class, by the class's name. Releasing a trigger stops it and keeps it, so that a later
/// create gives the same stopped trigger.
class GuideTriggerAgent : public SingletonTemplate<GuideTriggerAgent> {
public:
    std::map<std::string, std::shared_ptr<GuideTrigger>> triggers;

    /// The trigger of class T, made and started when there is none; null when the one kept is not a T.
    template <class T>
    std::shared_ptr<T> CreateGuideTrigger() {
        const std::string key = TypeName(typeid(T));
        if (const auto found = triggers.find(key); found != triggers.end())
            return std::dynamic_pointer_cast<T>(found->second);
        auto created = std::make_shared<T>();
        created->Init();
        triggers.emplace(key, created);
        return created;
    }

    template <class T>
    void ReleaseGuideTrigger() {
        const std::string key = TypeName(typeid(T));
        const auto found = triggers.find(key);
        if (found == triggers.end()) {
            Log::Error(" T is  invalid: {0}", key);
            return;
        }
        found->second->UnInit();
    }
};
