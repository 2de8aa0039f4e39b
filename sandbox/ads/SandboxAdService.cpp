/*
 * Answers the game's ad calls, which the constructor binds by method name to `Load`, `Show` and
 * `RemoveFeed`. A load queues its listener under the ad's id; a show takes the oldest load of its
 * kind from that queue, instantiates the kind's template and hands the listener to the card, which
 * reports its own later events. `mutex` guards only `loaded`, since loads may come from other
 * threads; `cards` and `feeds` are used without it and belong to the main thread.
 */
#include "sandbox/ads/SandboxAdService.h"

#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/java/InProcessJava.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "sandbox/sdk/SandboxCard.h"

#include <stdexcept>

namespace {

// `Show` indexes this with the numeric value of `SandboxAdKind`, so the order must follow the
// enum's.
constexpr std::string_view templates[] = {"SandboxSplashAd", "SandboxRewardedAd", "SandboxInterstitialAd",
                                          "SandboxFeedAd"};

/// How many leading text arguments a load of the kind has before its listener.
size_t ArgumentCount(SandboxAdKind kind) {
    switch (kind) {
    case SandboxAdKind::Splash:
        return 4;
    case SandboxAdKind::Feed:
        return 5;
    default:
        return 3;
    }
}

void Answer(const JavaObject& listener, const std::string& adId, std::string_view event) {
    InProcessJava::Get().RunOnJavaThread([listener, adId, event = std::string(event)] {
        JavaInterop::Get().Call(listener, event, JavaType::Void, {adId});
    });
}

} // namespace

SandboxAdService::SandboxAdService(std::string outcome)
    : InProcessObject(std::string(className)), isNoFill(outcome == "no_fill") {
    // Only "no_fill" is compared for `isNoFill`, so without this check a misspelt outcome would
    // behave like "complete".
    if (outcome != "complete" && outcome != "no_fill")
        throw std::invalid_argument(Format("the ads outcome \"{0}\" is neither complete nor no_fill", outcome));
    // The names are the middle part of the Java methods: "Reward" yields `loadRewardAd` and
    // `showRewardAd`, though the enum says `Rewarded`.
    const std::pair<std::string, SandboxAdKind> kinds[] = {{"Splash", SandboxAdKind::Splash},
                                                           {"Reward", SandboxAdKind::Rewarded},
                                                           {"Interstitial", SandboxAdKind::Interstitial},
                                                           {"Feed", SandboxAdKind::Feed}};
    for (const auto& [name, kind] : kinds) {
        Define("load" + name + "Ad", [this, kind](const JavaArguments& a) { return Load(kind, a); });
        Define("show" + name + "Ad", [this, kind](const JavaArguments& a) { return Show(kind, a); });
    }
    Define("removeFeedAd", [this](const JavaArguments& a) { return RemoveFeed(a); });
}

std::shared_ptr<SandboxAdService> SandboxAdService::Register(const std::string& outcome) {
    auto service = std::make_shared<SandboxAdService>(outcome);
    // Each `getInstance` call returns this same object, so a load and a later show share one
    // `loaded` map.
    InProcessJava::Get().Register(
        {.name = std::string(className),
         .statics = {{"getInstance", [service](const JavaArguments&) { return JavaValue(JavaObject(service)); }}}});
    return service;
}

JavaValue SandboxAdService::Load(SandboxAdKind kind, const JavaArguments& arguments) {
    ExpectArguments("load", arguments, ArgumentCount(kind));
    const std::string adId = arguments.front().AsString();
    const JavaObject listener = arguments.back().AsObject();
    if (!listener)
        throw JavaThrowable("java.lang.NullPointerException", "the ad's listener is null");
    // Nothing is queued here, so showing the ad afterwards throws from `Take`.
    if (isNoFill) {
        Answer(listener, adId, "onAdLoadFail");
        return {};
    }
    {
        const std::lock_guard lock(mutex);
        // Queued before success is answered, so that a show made in reply finds the load. Loading
        // an id twice queues two entries, and each show uses up one.
        loaded[adId].push_back({kind, listener});
    }
    Answer(listener, adId, "onAdLoadSuccess");
    return {};
}

SandboxAdService::Loaded SandboxAdService::Take(SandboxAdKind kind, const std::string& adId) {
    const std::lock_guard lock(mutex);
    const auto found = loaded.find(adId);
    if (found != loaded.end())
        for (auto load = found->second.begin(); load != found->second.end(); ++load)
            if (load->kind == kind) {
                // Copied before `erase`, which invalidates `load`; returning at once also keeps
                // the loop from advancing it. With Feed, Splash, Splash queued, taking a splash
                // leaves Feed, Splash.
                Loaded taken = *load;
                found->second.erase(load);
                return taken;
            }
    // Reached for an unknown id, and also when the id's loads are used up or of other kinds.
    throw JavaThrowable("java.lang.IllegalStateException", Format("the ad {0} has not been loaded", adId));
}

JavaValue SandboxAdService::Show(SandboxAdKind kind, const JavaArguments& arguments) {
    ExpectArguments("show", arguments, kind == SandboxAdKind::Feed ? 5 : 1);
    const std::string adId = arguments.front().AsString();
    // The load is used up from here on, even if the card then cannot be drawn.
    const Loaded load = Take(kind, adId);
    const Ref<SceneObject> root = Assets::Get().Instantiate(templates[static_cast<int>(kind)]);
    const Ref<SandboxAdCard> card = root ? root->GetComponent<SandboxAdCard>() : nullptr;
    if (!card)
        throw JavaThrowable("java.lang.IllegalStateException", Format("the card of ad {0} cannot be drawn", adId));
    // Done before `Open`, because a feed card is fitted there with this canvas's scale factor.
    if (const Ref<Canvas> canvas = root->GetComponent<Canvas>()) {
        canvas->worldCamera = SandboxCard::UiCamera();
        canvas->Place();
    }
    if (kind == SandboxAdKind::Feed) {
        const Rect area{static_cast<float>(arguments[1].AsInt()), static_cast<float>(arguments[2].AsInt()),
                        static_cast<float>(arguments[3].AsInt()), static_cast<float>(arguments[4].AsInt())};
        card->Open(adId, load.listener, TopScreen(), area);
        // A feed shown again under the same id replaces its card silently: the old one sends no
        // "onAdDismiss".
        if (const auto shown = feeds.find(adId); shown != feeds.end() && shown->second)
            shown->second->Remove();
        feeds.insert_or_assign(adId, card);
    } else {
        card->Open(adId, load.listener);
    }
    // Drops references to destroyed cards, so that the list does not grow with each ad shown.
    std::erase_if(cards, [](const Ref<SandboxAdCard>& shown) { return !shown; });
    cards.push_back(card);
    Answer(load.listener, adId, "onAdShow");
    return {};
}

JavaValue SandboxAdService::RemoveFeed(const JavaArguments& arguments) {
    ExpectArguments("removeFeedAd", arguments, 1);
    const std::string adId = arguments.front().AsString();
    {
        // A feed that was loaded and never shown goes too.
        const std::lock_guard lock(mutex);
        // Loads of other kinds under the same id stay queued.
        if (const auto waiting = loaded.find(adId); waiting != loaded.end())
            std::erase_if(waiting->second, [](const Loaded& load) { return load.kind == SandboxAdKind::Feed; });
    }
    const auto shown = feeds.find(adId);
    // Removing a feed that is not on show is no error.
    if (shown == feeds.end())
        return {};
    if (shown->second)
        shown->second->Remove();
    feeds.erase(shown);
    return {};
}

std::vector<Ref<SandboxAdCard>> SandboxAdService::Cards() const {
    std::vector<Ref<SandboxAdCard>> open;
    for (const Ref<SandboxAdCard>& card : cards)
        if (card)
            open.push_back(card);
    return open;
}

/// The screen in front: the last active child of the game's screens' parent, or of its canvas.
Ref<SceneObject> SandboxAdService::TopScreen() {
    for (const Ref<Canvas>& canvas : Scene::Get().FindAll<Canvas>()) {
        SceneObject& node = canvas->Object();
        // Skips nested canvases, inactive ones and the ads' own; the last matters because `Show`
        // has already instantiated the new card when it asks for the screen.
        if (&canvas->RootCanvas() != canvas.Get() || node.GetComponent<SandboxAdCard>() || !node.ActiveInHierarchy())
            continue;
        const Ref<SceneObject> screens = node.FindDescendant("Screens");
        const SceneObject& parent = screens ? *screens : node;
        // Searched from the end, since later siblings draw in front: with Home and Shop active and
        // a last child inactive, Shop is returned. A canvas without an active child passes the
        // search to the next one.
        for (int index = parent.ChildCount() - 1; index >= 0; --index)
            if (Ref<SceneObject> child = parent.Child(index); child->ActiveInHierarchy())
                return child;
    }
    // With no screen found, a feed card gets no owner and is not closed by a screen leaving.
    return {};
}
