#pragma once

#include "framework/core/SingletonMono.h"

#include <optional>
#include <string>

/// Watches the device while the game runs: the frame rate over half-second windows, the battery every frame,
/// the network every 5 s, and the round trip of a ping to the host of the setting `ping_host` after each check
/// that finds a network. Every check that finds no network raises `EventManager::OnNotReachable`, so listeners
/// hear it again every 5 s while the device stays offline. Main thread only.
class DrivceMonitor : public SingletonMono<DrivceMonitor> {
public:
    /// The round trip of the last finished ping in milliseconds; -1 when it failed, 0 until one finishes.
    float pingTime = 0;

    /// Frames per second over the last window, corrected for the time scale.
    float fps = 0;

    /// "WIFI", "移动网络" (mobile data) or "无网络" (no network); none until the first check.
    std::optional<std::string> netType;

    /// From 0 to 1; 1 when the device does not report it.
    float batteryLevel = 1;

    /// The length of the frame-rate window in seconds of game time.
    float updateInterval = 0.5f;

    /// The sum of the per-frame rates of the current window, and the number of frames in it.
    float accum = 0;
    int frames = 0;

    /// The game time left in the current window.
    float timeLeft = 0;

    /// Starts the checks of the network; the first runs on the next frame.
    void Init() override;

    /// Adds the frame to the window; a frame in which no game time passes adds nothing.
    void UpdateFps();
    void GetBattery();

    /// Looks at the network, and pings when there is one, after stopping a ping that is still running.
    void NetStateTest();

    /// Looks up the ping host without blocking, pings its first address and keeps the round trip. A host that
    /// cannot be found is logged as a warning and leaves `pingTime` as it was.
    Routine UpdatePingInfo();

protected:
    void Update() override;

private:
    RoutineHandle pingRoutine;
};
