#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/base/Service.h"

#include <optional>
#include <string>

/// How the device reaches the network: not at all, through mobile data, or through a local network.
NAMED_ENUM(NetworkReach, None, Carrier, LocalArea);

/// Says whether the device can reach the network. A backend on this machine is always within reach, so with a
/// loopback backend the answer is `LocalArea` even on a machine with no network.
class Reachability : public Service<Reachability> {
public:
    Reachability() = default;

    /// The backend's host, which may carry a port.
    void SetBackendHost(const std::string& host);

    /// Makes every answer this one, as a device would report it; none goes back to looking.
    void Force(std::optional<NetworkReach> reach) { forced = reach; }

    /// Looks at the machine's network interfaces; it does not block.
    NetworkReach Current() const;

private:
    std::optional<NetworkReach> forced;
    bool isBackendLocal = false;
};

/// True for "localhost", its sub-domains and the loopback addresses, with or without a port.
bool IsLoopbackHost(std::string_view host);
