#pragma once

#include "engine/base/Service.h"

#include <cstdint>

/// Game time, in seconds. It stands still during a frame; `Clock` has real time.
class Time : public Service<Time> {
public:
    /// How fast game time runs against real time.
    float timeScale = 1;

    float DeltaTime() const { return deltaTime; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    double GameTime() const { return gameTime; }
    int64_t FrameCount() const { return frameCount; }

    void BeginFrame(double realSeconds) {
        unscaledDeltaTime = static_cast<float>(realSeconds);
        deltaTime = unscaledDeltaTime * timeScale;
        gameTime += realSeconds * timeScale;
        ++frameCount;
    }

private:
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double gameTime = 0;
    int64_t frameCount = 0;
};
