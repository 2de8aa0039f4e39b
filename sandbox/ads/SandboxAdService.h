#pragma once

#include "engine/java/InProcessObject.h"
#include "engine/scene/SceneObject.h"
#include "sandbox/ads/SandboxAdCard.h"

#include <deque>
#include <map>
#include <mutex>

/// The local stand-in for the ad service, as the in-process Java class "com.sdk.tavrel.AdService": every ad is a
/// simple card drawn over the game (`SandboxAdCard`). With the outcome "complete" every load succeeds; with
/// "no_fill" every load fails. Answers go to the load's "com.sdk.tavrel.AdListener" on the Java thread. Loads may
/// come from any thread; shows and removals draw, so they must come from the main thread, as the game's do.
class SandboxAdService final : public InProcessObject {
public:
    static constexpr std::string_view className = "com.sdk.tavrel.AdService";

    /// Throws `std::invalid_argument` for an outcome that is neither "complete" nor "no_fill".
    explicit SandboxAdService(std::string outcome);

    /// Registers the class with the running in-process Java; the service lives as long as the registration.
    static std::shared_ptr<SandboxAdService> Register(const std::string& outcome);

    /// The cards on show now.
    std::vector<Ref<SandboxAdCard>> Cards() const;

private:
    struct Loaded {
        SandboxAdKind kind;
        JavaObject listener;
    };

    JavaValue Load(SandboxAdKind kind, const JavaArguments& arguments);
    JavaValue Show(SandboxAdKind kind, const JavaArguments& arguments);
    /// Takes the feed's card away, and forgets its loads that were not shown.
    JavaValue RemoveFeed(const JavaArguments& arguments);

    /// The oldest load of the ad that has not been shown; throws a Java exception when there is none.
    Loaded Take(SandboxAdKind kind, const std::string& adId);

    static Ref<SceneObject> TopScreen();

    const bool isNoFill;
    mutable std::mutex mutex;
    std::map<std::string, std::deque<Loaded>, std::less<>> loaded;
    std::vector<Ref<SandboxAdCard>> cards;
    std::map<std::string, Ref<SandboxAdCard>, std::less<>> feeds;
};
