#pragma once

#include "engine/base/Action.h"
#include "engine/java/JavaValue.h"
#include "engine/scene/Routine.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "framework/core/SingletonTemplate.h"
#include "game/bridge/TouristLoginJsonData.h"

#include <string>

/// Where a cash withdrawal to WeChat starts: it builds the SDK's withdrawal request, signs the player in with
/// WeChat first where needed, and tracks the start of each withdrawal. Main thread only; the SDK's answers come
/// through the main-thread queue.
class WithdrawControl final : public SingletonTemplate<WithdrawControl> {
public:
    /// Seconds left on the withdrawal countdown, and on its display.
    float TimerTime = 0;
    float DrawTime = 0;

    /// Hands the tier's request of that kind ("auto_withdraw", "read_packet", "luck_withdraw") to the SDK, after
    /// a WeChat login when there is none yet. `Sueeced` runs when the transfer succeeds, and with `bCallback`
    /// (the automatic withdrawal) `WithDrawCallback` after it. A refusal is logged and runs neither.
    void wechatWithdrawa(int DrawId, std::string withdraw_type, Action<> Sueeced, bool bCallback);

    void PushStartWithdrawTrack(int stage, double Reward);

    /// The automatic withdrawal of the tier in `GameDataManager::userWithdrawData`: closes the game's screens,
    /// signs in with WeChat through the authorisation page when needed, then plays the rewarded video; when the
    /// video pays, the withdrawal goes to the SDK and `Sueeced` runs once it has gone through. A video that fails
    /// or is closed early does nothing.
    void AutoWithdraw(Action<> Sueeced);

    /// Signs the player in with WeChat through the SDK; on success keeps the login record and the flag, then runs
    /// `Callback`, else `loginFail`.
    void WechatLogin(Action<> Callback, Action<> loginFail);

    /// Keeps the login record under "OpenidData".
    void WxLoginSuccessCB(const TouristLoginJsonData& data);

    /// The automatic withdrawal's success step: closes the game's screens, opens the success pop-up with the
    /// amount and refreshes the player record.
    void WithDrawCallback();

    /// Tells the backend the WeChat identity kept under "OpenidData".
    void UpdateToken();

    /// Counts `Time` seconds down, one a second, in the timer group: `Fail` runs at each second still above 0,
    /// `Succecd` and a refresh of the player record when it reaches 0. A new count replaces the running one; a
    /// start at 0 or less does nothing.
    void SetTimerTime(float Time, Action<> Succecd, Action<> Fail);

    /// Shows the countdown from `TimerTime` on the slider (a window of 600 seconds) and, while it exists, the
    /// text: `str` + `color` + the time + "</color>". A new display replaces the running one.
    void WithdrawTimer(std::string str, std::string color, Ref<Text> text, Ref<Slider> slider);

    /// Whole seconds as "hh:mm:ss", "mm:ss" or "00:ss"; whole days are dropped, halves round to even.
    static std::string FormatTime(float seconds);

    RoutineHandle WithdrawCrt;
    RoutineHandle WithDrawTimer;

private:
    Routine CountDown(Action<> Succecd, Action<> Fail);
    Routine ShowCountDown(std::string str, std::string color, Ref<Text> text, Ref<Slider> slider);
    void SendWithdrawal(const JavaObject& request, const Action<>& Sueeced, bool bCallback);
};
