#pragma once

#include "game/bridge/WechatParam.h"

/// The WeChat login gate in front of a withdrawal.
class GameProcessHelper {
public:
    /// True when the player is signed in with WeChat. Otherwise it starts the sign-in, through the authorisation
    /// page with `para` when the general configuration asks for it or straight away with `cb` and `failcb`, and
    /// gives false.
    static bool VChatLogin(Action<> cb, Action<> failcb, std::shared_ptr<WechatParam> para);
};
