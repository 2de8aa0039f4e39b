/*
 * Estimates which kind of network the machine has from its interfaces alone, without sending
 * anything. Current prefers a forced answer, then the fixed one for a local backend, and otherwise
 * lists the interfaces anew on each call.
 */
#include "engine/net/Reachability.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <array>

namespace {

/// Interfaces of mobile data links, by the prefixes of their names.
bool IsCarrierInterface(std::string_view name) {
    // "rmnet_data0" counts as mobile data, while "wlan0" or any other unlisted name counts as
    // local area.
    constexpr std::array prefixes{"wwan", "wwp", "rmnet", "ppp", "ccmni"};
    for (const std::string_view prefix : prefixes)
        if (name.starts_with(prefix))
            return true;
    return false;
}

bool IsUsableAddress(const sockaddr* address) {
    // An interface may be listed without an address, in which case the pointer is null.
    if (!address)
        return false;
    if (address->sa_family == AF_INET)
        return true;
    if (address->sa_family != AF_INET6)
        return false;
    const in6_addr& v6 = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    // A machine gives itself link-local IPv6 addresses without any router, so they do not show
    // that a network is there.
    return !IN6_IS_ADDR_LINKLOCAL(&v6);
}

NetworkReach LookAtInterfaces() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return NetworkReach::None;
    NetworkReach best = NetworkReach::None;
    for (const ifaddrs* item = interfaces; item; item = item->ifa_next) {
        const unsigned flags = item->ifa_flags;
        if (!(flags & IFF_UP) || !(flags & IFF_RUNNING) || (flags & IFF_LOOPBACK) || !IsUsableAddress(item->ifa_addr))
            continue;
        // Local area wins in either order: "rmnet0" then "wlan0" goes from `Carrier` to
        // `LocalArea`, and the reverse stays at `LocalArea`.
        if (!IsCarrierInterface(item->ifa_name))
            best = NetworkReach::LocalArea;
        else if (best == NetworkReach::None)
            best = NetworkReach::Carrier;
    }
    freeifaddrs(interfaces);
    return best;
}

/// The host without its port: "[::1]:8443" gives "::1", "localhost:8443" gives "localhost".
std::string_view HostPart(std::string_view host) {
    if (host.starts_with('[')) {
        const size_t end = host.find(']');
        // In "[::1]:8443" the bracket closes at index 4, so 3 characters from index 1 are taken.
        return host.substr(1, end == std::string_view::npos ? std::string_view::npos : end - 1);
    }
    // More than one colon means a bare IPv6 address, which has no port to cut off. Without any
    // colon both searches agree, and the line below returns the whole host.
    if (host.find(':') != host.rfind(':'))
        return host;
    return host.substr(0, host.find(':'));
}

} // namespace

bool IsLoopbackHost(std::string_view host) {
    // A copy, because inet_pton needs text that ends in a zero byte.
    const std::string name(HostPart(host));
    if (name == "localhost" || name.ends_with(".localhost"))
        return true;
    in_addr v4{};
    if (inet_pton(AF_INET, name.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return inet_pton(AF_INET6, name.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

void Reachability::SetBackendHost(const std::string& host) {
    isBackendLocal = IsLoopbackHost(host);
}

NetworkReach Reachability::Current() const {
    if (forced)
        return *forced;
    // A backend on this machine needs no network, and answering alike on every machine keeps runs repeatable.
    return isBackendLocal ? NetworkReach::LocalArea : LookAtInterfaces();
}
