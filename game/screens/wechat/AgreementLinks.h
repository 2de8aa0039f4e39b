#pragma once

#include "engine/base/Action.h"

#include <string>

/// The privacy policy's and the user agreement's addresses, as the account SDK gives them.
struct AgreementLinks {
    std::string privacyUrl;
    std::string userUrl;

    /// Asks the SDK for both links; `done` runs with them when it answers, a link that the answer lacks left
    /// empty. A failed answer runs nothing.
    static void Ask(Action<const AgreementLinks&> done);

    /// Opens an http or https address in the system's browser; any other opens nothing (the empty one silently,
    /// others with a warning).
    static void Open(const std::string& address);

    /// "我已阅读并同意隐私政策和用户协议", with both names in the link colour.
    static std::string AgreementText();
};
