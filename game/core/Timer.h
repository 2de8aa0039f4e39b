#pragma once

#include "engine/scene/SceneObject.h"

#include <string>

/// Receives a timer's progress, from 0 to 1.
using UpdateEvent = Action<float>;
using CompleteEvent = Action<>;

/// A countdown on a scene object of its own, with progress and completion callbacks. Time that the application
/// spends paused does not count. Main thread only.
class Timer : public Component {
public:
    /// Warns when a finished timer is paused or continued.
    bool isLog = true;
    UpdateEvent updateEvent;
    CompleteEvent onCompleted;

    /// The duration in seconds.
    float timeTarget = 0;

    /// The clock reading at the start.
    float timeStart = 0;

    /// The last clock reading less the time spent paused.
    float timeNow = 0;

    /// The time spent paused since the start.
    float offsetTime = 0;

    /// Counting now.
    bool isTimer = false;

    /// Destroys the timer's object when it ends.
    bool isDestory = true;
    bool isEnd = false;

    /// Counts real time since start-up instead of scaled game time.
    bool isIgnoreTimeScale = true;

    /// Starts again after each completion, and so never ends.
    bool isRepeate = false;

    /// The time counted so far.
    float now = 0;

    /// The clock reading at the last pause.
    float _pauseTime = 0;

    /// A new object named `gobjName` that carries a new timer.
    static Ref<Timer> createTimer(std::string gobjName);

    /// Counts `time_` seconds from now. A callback that is not given keeps the one set before.
    void startTiming(float time_, CompleteEvent onCompleted_ = nullptr, UpdateEvent update = nullptr,
                     bool isIgnoreTimeScale_ = true, bool isRepeate_ = false, bool isDestory_ = true);

    void pauseTimer();
    void connitueTimer();

    /// Counts from now again, with the same target.
    void reStartTimer();

    /// Lengthens the target by `time_` seconds; a negative value shortens it.
    void changeTargetTime(float time_);

    /// Destroys the timer's object at the end of the frame.
    void destory();

    /// Seconds left, within 0 and the target.
    float GetLeftTime() const;

    /// Real time since start-up when the time scale is ignored, else scaled game time; in seconds.
    float Time_() const;

protected:
    void Update() override;
    void OnApplicationPause(bool isPause_) override;

private:
    void Complete();
};

/// An empty component type; nothing uses it.
class TimerManger : public Component {};
