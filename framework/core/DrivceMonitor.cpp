/*
 * Samples frame rate and battery on every update, while a scheduler started in Init repeats the
 * network check. Each check that finds a network replaces the ping routine, which resolves the
 * host, waits for the echo and stores its time. The results are left in public fields for others
 * to read.
 */
#include "framework/core/DrivceMonitor.h"

#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/net/HostLookup.h"
#include "engine/net/Ping.h"
#include "engine/net/Reachability.h"
#include "engine/scene/Time.h"
#include "framework/core/EventManager.h"
#include "framework/core/Scheduler.h"
#include "framework/core/Settings.h"
#include "framework/core/WaitForSecondsCache.h"

REGISTER_COMPONENT(DrivceMonitor);

namespace {

constexpr float checkInterval = 5;
constexpr float pingPollSeconds = 0.5f;

} // namespace

void DrivceMonitor::Init() {
    SingletonMono::Init();
    timeLeft = updateInterval;
    Scheduler::Get(this, -1, checkInterval, {this, &DrivceMonitor::NetStateTest})->StartScheduler();
}

void DrivceMonitor::Update() {
    UpdateFps();
    GetBattery();
}

void DrivceMonitor::UpdateFps() {
    const Time& time = Time::Get();
    const float step = time.DeltaTime();
    timeLeft -= step;
    if (step > 0) {
        // Dividing the time scale by the game-time step gives the real rate: at scale 1 a step of
        // 0.02 gives 50, and at scale 2 the same frame has a step of 0.04 and still gives 50.
        accum += time.timeScale / step;
        ++frames;
    }
    if (timeLeft > 0)
        return;
    if (frames > 0)
        fps = accum / static_cast<float>(frames);
    timeLeft = updateInterval;
    accum = 0;
    frames = 0;
}

void DrivceMonitor::GetBattery() {
    const float level = Device::BatteryLevel();
    batteryLevel = level < 0 ? 1 : level;
}

void DrivceMonitor::NetStateTest() {
    const NetworkReach reach = Reachability::Get().Current();
    if (reach == NetworkReach::None) {
        // Listeners run before netType changes, so they still read the previous value.
        EventManager::OnNotReachable.BroadcastMessage();
        netType = "无网络";
        return;
    }
    netType = reach == NetworkReach::Carrier ? "移动网络" : "WIFI";
    // Stopping the earlier routine leaves a single writer of pingTime.
    pingRoutine.Stop();
    pingRoutine = StartRoutine(UpdatePingInfo());
}

Routine DrivceMonitor::UpdatePingInfo() {
    const std::string host = Settings::Instance().ping_host;
    const HostLookup lookup = HostLookup::Start(host);
    co_await WaitFor(lookup);
    if (lookup.Addresses().empty()) {
        Log::Warning("The ping host {0} cannot be found: {1}", host, lookup.Error());
        co_return;
    }
    const Ping ping = Ping::Start(lookup.Addresses().front());
    // Polling delays the result by up to about half a second but does not add to the measured
    // time.
    while (!ping.IsDone()) {
        const Wait poll = WaitForSecondsCache::GetWaitForSeconds(pingPollSeconds);
        co_await poll;
    }
    pingTime = static_cast<float>(ping.Milliseconds());
}
