#pragma once

#include "engine/base/Action.h"
#include "framework/ui/ScreenParameter.h"

#include <memory>

/// What the WeChat authorisation page runs once the player has signed in, and when that fails.
struct WechatParam : ScreenParameter, std::enable_shared_from_this<WechatParam> {
    WechatParam() = default;
    explicit WechatParam(Action<> callback) : Callback(std::move(callback)) {}

    /// Sets `failCallback` and gives back the same parameter, which must be shared-owned.
    std::shared_ptr<WechatParam> SetFailWechatParam(Action<> cb) {
        failCallback = std::move(cb);
        return shared_from_this();
    }

    Action<> Callback;
    Action<> failCallback;
};
