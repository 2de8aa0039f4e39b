#pragma once

#include "engine/base/NamedEnum.h"
#include "framework/core/SingletonTemplate.h"

#include <map>
#include <string>
#include <vector>

NAMED_ENUM(EProtocolType, Get = 0, Post = 1);
NAMED_ENUM(EProtocolState, Requesting = 0, ResponseOk = 1, ResponseFail = 2);

/// What is known of the last request sent to one path.
struct NetProtocol {
    /// The request path, without scheme and host.
    std::string protocolName;
    EProtocolType type = EProtocolType::Post;
    EProtocolState state = EProtocolState::Requesting;

    /// How many requests have been sent to the path.
    int callCount = 0;
};

/// Remembers, per request path, whether the last request is still waiting, answered or failed, so that a screen
/// can wait for the paths that it needs. Overlapping requests to one path share its entry, and the later answer
/// wins. Main thread only.
class NetProtocolTracker : public SingletonTemplate<NetProtocolTracker> {
public:
    /// The entry of the path, made with `type` when there is none.
    NetProtocol& Regsiter(const std::string& name, EProtocolType type);

    void UnRegsiter(const std::string& name);

    /// The path's entry (made as `Post` when there is none) becomes `Requesting`, and its count grows by one.
    void ProtocolRequest(const std::string& name);

    /// The path's entry (made as `Post` when there is none) becomes `ResponseOk` or `ResponseFail`.
    void ProtocolResponse(const std::string& name, bool isOk);

    /// The entry, or null; valid until the path is unregistered.
    const NetProtocol* GetProtocol(const std::string& name) const;

    bool isProtocolRequesting(const std::string& name) const;

    /// False as soon as a listed path is still being requested. A path never requested counts as answered, and
    /// so does an empty list.
    bool IsThroughedProtocol(const std::vector<std::string>& names) const;

    std::map<std::string, NetProtocol> protocolDic;
};
