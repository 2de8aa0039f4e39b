#pragma once

#include <string>

/// The user id that the request headers carry when the SDK cache holds none.
struct UserInfo {
    std::string UserID;
};
