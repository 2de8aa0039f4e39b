#include "engine/net/HostLookup.h"

#include "engine/base/Format.h"
#include "engine/net/NetworkJobs.h"

#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>

struct HostLookup::Answer {
    bool isDone = false;
    std::vector<std::string> addresses;
    std::string error;
};

namespace {

/// Blocks: call it on the network thread.
std::vector<std::string> Resolve(const std::string& host, std::string& error) {
    const addrinfo hints{.ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int code = getaddrinfo(host.c_str(), nullptr, &hints, &found); code != 0) {
        error = Format("cannot find the host \"{0}\": {1}", host, gai_strerror(code));
        return {};
    }
    std::vector<std::pair<int, std::string>> addresses;
    for (const addrinfo* item = found; item; item = item->ai_next) {
        char text[NI_MAXHOST];
        if (getnameinfo(item->ai_addr, item->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0)
            addresses.emplace_back(item->ai_family == AF_INET ? 0 : 1, text);
    }
    freeaddrinfo(found);
    std::ranges::stable_sort(addresses, {}, &std::pair<int, std::string>::first);
    std::vector<std::string> result;
    for (auto& [family, text] : addresses)
        if (std::ranges::find(result, text) == result.end())
            result.push_back(std::move(text));
    if (result.empty())
        error = Format("the host \"{0}\" has no address", host);
    return result;
}

} // namespace

HostLookup HostLookup::Start(std::string host) {
    HostLookup lookup;
    lookup.answer = std::make_shared<Answer>();
    NetworkJobs::Get().Run([answer = lookup.answer, host = std::move(host)]() -> std::function<void()> {
        std::string error;
        std::vector<std::string> addresses = Resolve(host, error);
        return [answer, addresses = std::move(addresses), error = std::move(error)]() mutable {
            answer->addresses = std::move(addresses);
            answer->error = std::move(error);
            answer->isDone = true;
        };
    });
    return lookup;
}

bool HostLookup::IsDone() const {
    return !answer || answer->isDone;
}

const std::vector<std::string>& HostLookup::Addresses() const {
    static const std::vector<std::string> none;
    return answer && answer->isDone ? answer->addresses : none;
}

const std::string& HostLookup::Error() const {
    static const std::string none;
    return answer && answer->isDone ? answer->error : none;
}
