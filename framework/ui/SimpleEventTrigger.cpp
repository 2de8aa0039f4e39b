/*
 * Registers click callbacks on scene objects through their event triggers, and filters the clicks
 * by camera and layer when they arrive, not when they are registered, so a camera bound later also
 * governs earlier registrations. Each click callback is kept with its entry, which is what removal
 * looks up.
 */
#include "framework/ui/SimpleEventTrigger.h"

#include "engine/physics/BoxCollider.h"
#include "framework/core/PelmoEx.h"
#include "framework/ui/TambloClickEventer.h"

#include <algorithm>

void SimpleEventTrigger::BindCamera(const Ref<Camera>& camera, int mask) {
    bindCamera = camera;
    eventMask = mask;
}

bool SimpleEventTrigger::Passes(const Camera* camera, int layer) const {
    if (!bindCamera)
        return true;
    // Bit n of the mask stands for layer n: a mask of 5 (binary 101) passes layers 0 and 2 and
    // stops layer 1. The `& 31` keeps the shift between 0 and 31.
    return camera == bindCamera.Get() && (eventMask >> (layer & 31) & 1) != 0;
}

void SimpleEventTrigger::AddCollider(SceneObject& go) const {
    // A collider already on the object is kept as it is, so a second registration adds none.
    if (go.GetComponent<BoxCollider>())
        return;
    const Ref<BoxCollider> collider = go.AddComponent<BoxCollider>();
    if (go.transform.IsRect())
        collider->size = Vec3(go.transform.Size(), collider->size.z);
    if (is2D)
        collider->size.z = 0;
}

void SimpleEventTrigger::RegisterClick(SceneObject& go, const Callback& callback) {
    const bool isKnown = std::ranges::any_of(entryDic, [&](const auto& pair) { return pair.first == callback; });
    if (isKnown || !callback)
        return;
    AddCollider(go);
    // The callback holds a handle rather than the reference, which could dangle once the object is
    // destroyed; an empty handle counts as layer 0.
    const Ref<SceneObject> target = &go;
    auto entry = TambloClickEventer::AddTriggersListener(
        go, EventTriggerType::PointerClick, [callback, target](PointerEventData& eventData) {
            const int layer = target ? target->layer : 0;
            if (SimpleEventTrigger::Instance().Passes(eventData.PressEventCamera(), layer))
                callback(eventData);
        });
    entryDic.emplace_back(callback, std::move(entry));
}

void SimpleEventTrigger::UnRegisterClick(SceneObject& go, const Callback& callback) {
    const auto found = std::ranges::find_if(entryDic, [&](const auto& pair) { return pair.first == callback; });
    if (found == entryDic.end())
        return;
    TambloClickEventer::RemoveTriggersListener(go, found->second);
    entryDic.erase(found);
}

void SimpleEventTrigger::RegisterEventTriggerEntry(SceneObject& go, const std::shared_ptr<EventTrigger::Entry>& entry) {
    AddCollider(go);
    PelmoEx::AddAndGetComponent<EventTrigger>(go)->triggers.push_back(entry);
}

void SimpleEventTrigger::UnRegisterEventTriggerEntry(SceneObject& go,
                                                     const std::shared_ptr<EventTrigger::Entry>& entry) {
    PelmoEx::AddAndGetComponent<EventTrigger>(go)->Remove(entry);
}
