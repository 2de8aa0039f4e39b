#pragma once

#include "game/core/backend/NetTool.h"

#include <string>

/// The base of a screen's data source that fetches one path.
class RequireNetDataBase {
public:
    explicit RequireNetDataBase(std::string _netConst) : netConst(std::move(_netConst)) {}
    virtual ~RequireNetDataBase() = default;

    /// The path.
    std::string netConst;

    /// A GET of the path whose reply reaches `req`; a failure is only logged.
    template <class T>
    void RequireData(Action<const T&> req) {
        NetTool::GetAsync<T>(netConst, std::move(req), nullptr);
    }
};
