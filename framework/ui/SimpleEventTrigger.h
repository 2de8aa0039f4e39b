#pragma once

#include "engine/scene/Camera.h"
#include "engine/ui/EventTrigger.h"
#include "framework/core/SingletonTemplate.h"

#include <vector>

/// Clicks on scene objects that are not UI, such as board tiles and a tutorial's scene masks: a box collider makes
/// the object hittable by the event system, and an event-trigger entry carries the click to the callback. Once a
/// camera is bound, only clicks seen through it on the layers of its mask arrive. Main thread only.
class SimpleEventTrigger : public SingletonTemplate<SimpleEventTrigger> {
public:
    using Callback = Action<PointerEventData&>;

    Ref<Camera> bindCamera;

    /// Flat colliders (no depth) when set, boxes otherwise.
    bool is2D = true;

    /// The entry made for each registered callback.
    std::vector<std::pair<Callback, std::shared_ptr<EventTrigger::Entry>>> entryDic;

    /// The layers whose clicks the bound camera passes on.
    int eventMask = -1;

    void BindCamera(const Ref<Camera>& camera, int mask);

    /// Once per callback, whatever the object: a collider on `go` and a click entry that calls `callback`.
    void RegisterClick(SceneObject& go, const Callback& callback);

    /// Nothing for a callback that was never registered.
    void UnRegisterClick(SceneObject& go, const Callback& callback);

    /// A collider on `go` and the entry on its event trigger.
    void RegisterEventTriggerEntry(SceneObject& go, const std::shared_ptr<EventTrigger::Entry>& entry);
    void UnRegisterEventTriggerEntry(SceneObject& go, const std::shared_ptr<EventTrigger::Entry>& entry);

    /// Whether a click seen through that camera on an object of that layer is passed on.
    bool Passes(const Camera* camera, int layer) const;

private:
    friend class SingletonTemplate<SimpleEventTrigger>;
    SimpleEventTrigger() = default;

    void AddCollider(SceneObject& go) const;
};
