/*
 * Measures elapsed time as the clock reading less the start and the paused time, and reports
 * progress on each update until the target is passed. `isTimer` gates the updates, and starting,
 * pausing and continuing switch it. Completion either begins a new round or marks the timer ended,
 * after which pausing and continuing have no effect on the count.
 */
#include "game/core/Timer.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"

#include <algorithm>

REGISTER_COMPONENT(Timer);
REGISTER_COMPONENT(TimerManger);

Ref<Timer> Timer::createTimer(std::string gobjName) {
    return SceneObject::Create(std::move(gobjName))->AddComponent<Timer>();
}

void Timer::startTiming(float time_, CompleteEvent onCompleted_, UpdateEvent update, bool isIgnoreTimeScale_,
                        bool isRepeate_, bool isDestory_) {
    timeTarget = time_;
    if (onCompleted_)
        onCompleted = std::move(onCompleted_);
    if (update)
        updateEvent = std::move(update);
    isIgnoreTimeScale = isIgnoreTimeScale_;
    isRepeate = isRepeate_;
    isDestory = isDestory_;
    // Must follow the assignments above, because the start reading comes from the clock that
    // `isIgnoreTimeScale` selects.
    reStartTimer();
}

void Timer::reStartTimer() {
    timeStart = Time_();
    offsetTime = 0;
    isEnd = false;
    isTimer = true;
}

void Timer::Update() {
    if (!isTimer)
        return;
    timeNow = Time_() - offsetTime;
    now = timeNow - timeStart;
    // A target of 0 or less reports full progress, which avoids a division by zero.
    if (updateEvent)
        updateEvent(timeTarget > 0 ? std::clamp(now / timeTarget, 0.0f, 1.0f) : 1.0f);
    if (now > timeTarget)
        Complete();
}

void Timer::Complete() {
    onCompleted();
    if (isRepeate) {
        timeStart = Time_();
        offsetTime = 0;
        return;
    }
    isTimer = false;
    isEnd = true;
    if (isDestory)
        destory();
}

void Timer::pauseTimer() {
    if (isEnd) {
        if (isLog)
            Log::Warning("计时已经结束！");
    } else if (isTimer) {
        isTimer = false;
        _pauseTime = Time_();
    }
}

void Timer::connitueTimer() {
    if (isEnd) {
        if (isLog)
            Log::Warning("计时已经结束！请从新计时！");
    } else if (!isTimer) {
        // Paused at 10 s and continued at 14 s adds 4, so a timer started at 8 has counted 3 s
        // when the clock shows 15.
        offsetTime += Time_() - _pauseTime;
        isTimer = true;
    }
}

void Timer::changeTargetTime(float time_) {
    timeTarget += time_;
}

void Timer::destory() {
    Object().Destroy();
}

float Timer::GetLeftTime() const {
    // The upper bound is kept at 0 or more because clamp needs ordered bounds, and
    // `changeTargetTime` can make the target negative.
    return std::clamp(timeTarget - now, 0.0f, std::max(timeTarget, 0.0f));
}

float Timer::Time_() const {
    return static_cast<float>(isIgnoreTimeScale ? Clock::Get().RealTime() : Time::Get().GameTime());
}

void Timer::OnApplicationPause(bool isPause_) {
    if (isPause_)
        pauseTimer();
    else
        connitueTimer();
}
