#pragma once

#include "engine/base/Action.h"
#include "engine/java/JavaValue.h"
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

    /// Signs the player in with WeChat through the SDK; on success keeps the login record and the flag, then runs
    /// `Callback`, else `loginFail`.
    void WechatLogin(Action<> Callback, Action<> loginFail);

    /// Keeps the login record under "OpenidData".
    void WxLoginSuccessCB(const TouristLoginJsonData& data);

    /// The automatic withdrawal's success step: closes the screens.
    void WithDrawCallback();

    /// Whole seconds as "hh:mm:ss", "mm:ss" or "00:ss"; whole days are dropped, halves round to even.
    static std::string FormatTime(float seconds);

private:
    void SendWithdrawal(const JavaObject& request, const Action<>& Sueeced, bool bCallback);
};
