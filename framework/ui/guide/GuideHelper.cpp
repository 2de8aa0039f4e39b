/*
 * Turns guide files into checked records and builds the objects through which a guide takes
 * clicks. Loading either rejects the file as a whole or drops single records, and the map version
 * builds on the list version. The masks report clicks to a callback, while the relay connects a
 * copied control to its source, so that using the copy first triggers the source's listeners and
 * then reports completion.
 */
#include "framework/ui/guide/GuideHelper.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/SimpleEventTrigger.h"
#include "framework/ui/TambloClickHandler.h"

#include <set>

namespace {

// A number in the file can lie outside the enum, and such a value has no name.
bool IsKnownMode(EGuideMode mode) {
    return !EnumName(mode).empty();
}

} // namespace

std::vector<GuideData> GuideHelper::LoadGuideData(std::string_view json) {
    GuideConfigData config;
    try {
        // Parsing and conversion both report through exceptions, so either failure ends in a log
        // entry and an empty list.
        config = FromJson<GuideConfigData>(Json::Parse(json));
    } catch (const std::exception& error) {
        Log::Error("guide file rejected: {0}", error.what());
        return {};
    }
    std::set<int> ids;
    std::vector<GuideData> records;
    for (GuideData& record : config.list) {
        // The id is claimed before the mode is checked, so a skipped record still counts. Two
        // records with id 5 reject the file even if the first has an unknown mode.
        if (!ids.insert(record.id).second) {
            Log::Error("guide file rejected: the guide id {0} is given twice", record.id);
            return {};
        }
        if (!IsKnownMode(record.mode)) {
            Log::Warning("guide {0} skipped: unknown mode {1}", record.id, static_cast<int>(record.mode));
            continue;
        }
        records.push_back(std::move(record));
    }
    return records;
}

std::map<int, GuideData> GuideHelper::LoadGuideDataDic(std::string_view json) {
    std::map<int, GuideData> byId;
    // No record is lost to emplace, because the list never holds an id twice.
    for (GuideData& record : LoadGuideData(json))
        byId.emplace(record.id, std::move(record));
    return byId;
}

Ref<SceneObject> GuideHelper::CreateUIMask(const Ref<SceneObject>& parent, Color color, Action<> onClick) {
    const Ref<SceneObject> mask = SceneObject::Create("Mask", parent);
    mask->SetSiblingIndex(0);
    mask->transform.SetLocalPosition(Vec3(0));
    mask->transform.SetLocalScale(1);
    mask->transform.SetSize(GameUIManager::Instance().uiCanvas()->GetTransform().Size());
    mask->AddComponent<Image>()->color = color;
    mask->AddComponent<Button>()->onClick.AddListener(std::move(onClick));
    return mask;
}

Ref<SceneObject> GuideHelper::CreateSceneMask(const Ref<SceneObject>& parent, Vec3 scale, Color color,
                                              Action<> onClick) {
    const Ref<SceneObject> mask = SceneObject::Create("Mask", parent);
    mask->transform.SetLocalPosition(Vec3(0));
    mask->transform.SetLocalScale(scale);
    mask->AddComponent<SpriteRenderer>()->color = color;
    // The sprite mask has no button, so its click goes through the shared event trigger. The
    // callback is copied into the handler, and an empty one is tolerated.
    SimpleEventTrigger::Instance().RegisterClick(*mask, [onClick](PointerEventData&) {
        if (onClick)
            onClick();
    });
    return mask;
}

void GuideHelper::RelevanceCompEvent(const Ref<SceneObject>& copy, const Ref<SceneObject>& source,
                                     Action<> onComplete) {
    // The source alone picks the branch. If the copy lacks that same component, nothing is
    // connected: the later kinds are not tried, and onComplete will not be called through this
    // relay.
    if (const Ref<Button> button = source->GetComponent<Button>()) {
        if (const Ref<Button> copied = copy->GetComponent<Button>())
            copied->onClick.AddListener([button, onComplete] {
                // Tested at the time of the click, since the source may be gone by then;
                // completion is reported either way.
                if (button)
                    button->onClick.Invoke();
                onComplete();
            });
    } else if (const Ref<Toggle> toggle = source->GetComponent<Toggle>()) {
        if (const Ref<Toggle> copied = copy->GetComponent<Toggle>())
            copied->onValueChanged.AddListener([toggle, onComplete](bool value) {
                // Passes the copy's value to the source's listeners without setting the source
                // toggle's own state.
                if (toggle)
                    toggle->onValueChanged.Invoke(value);
                onComplete();
            });
    } else if (const Ref<TambloClickHandler> handler = source->GetComponent<TambloClickHandler>()) {
        if (const Ref<TambloClickHandler> copied = copy->GetComponent<TambloClickHandler>())
            copied->onClick.AddListener([handler, onComplete](PointerEventData& data) {
                if (handler)
                    handler->onClick.Invoke(data);
                onComplete();
            });
    } else if (const Ref<EventTrigger> trigger = source->GetComponent<EventTrigger>()) {
        const Ref<EventTrigger> copied = copy->GetComponent<EventTrigger>();
        // The relay joins the first entry of the copy to the first entry of the source, so both
        // need one; further entries are not relayed.
        if (!copied || copied->triggers.empty() || trigger->triggers.empty())
            return;
        // Held weakly so that the copy does not keep the source's entry alive. Once the entry is
        // gone, a use of the copy just reports completion.
        const std::weak_ptr<EventTrigger::Entry> target = trigger->triggers.front();
        copied->triggers.front()->callback.AddListener([target, onComplete](PointerEventData& data) {
            if (const auto entry = target.lock())
                entry->callback.Invoke(data);
            onComplete();
        });
    }
}
