#pragma once

#include "engine/base/Action.h"

/// The WeChat screens' calls into the tutorial, which fills them when it starts. An entry left empty does
/// nothing. Main thread only.
struct WechatLinks {
    /// Completes the tutorial step of that number.
    Action<int> CompleteGuideStep;

    static WechatLinks& Get() {
        static WechatLinks links;
        return links;
    }
};
