#include "engine/tween/TweenRunner.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

#include <algorithm>

TweenRunner::TweenRunner() = default;

TweenRunner::~TweenRunner() = default;

Tween& TweenRunner::Add(std::unique_ptr<Tween> tween) {
    return *tweens.emplace_back(std::move(tween));
}

std::unique_ptr<Tween> TweenRunner::Release(Tween& tween) {
    const auto place = std::ranges::find(tweens, &tween, &std::unique_ptr<Tween>::get);
    if (place == tweens.end() || tween.IsKilled() || tween.Position() > 0 || tween.IsComplete())
        return nullptr;
    // The place stays, empty, so that an update under way keeps its indices.
    return std::move(*place);
}

void TweenRunner::Update() {
    const Time& time = Time::Get();
    for (size_t index = 0, count = tweens.size(); index < count; ++index) {
        Tween* tween = tweens[index].get();
        if (!tween || tween->IsKilled())
            continue;
        if (tween->HasLostTarget()) {
            tween->Drop();
            continue;
        }
        try {
            tween->Advance(tween->isUnscaled ? time.UnscaledDeltaTime() : time.DeltaTime());
        } catch (const std::exception& error) {
            // A getter or setter that fails would fail again in every frame.
            Log::Error("A tween failed and ends: {0}", error.what());
            tween->Drop();
        }
    }
    // A tween's callbacks may hold what makes or kills tweens as it is destroyed, so the ended ones leave the
    // list first.
    for (std::unique_ptr<Tween>& tween : tweens)
        if (tween && tween->IsKilled())
            ended.push_back(std::move(tween));
    std::erase(tweens, nullptr);
    ended.clear();
}

int TweenRunner::Kill(const Referable& target, bool complete) {
    int killed = 0;
    for (size_t index = 0; index < tweens.size(); ++index) {
        Tween* tween = tweens[index].get();
        if (tween && !tween->IsKilled() && tween->Targets(target)) {
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

int TweenRunner::Count() const {
    return static_cast<int>(
        std::ranges::count_if(tweens, [](const std::unique_ptr<Tween>& tween) { return tween && !tween->IsKilled(); }));
}
