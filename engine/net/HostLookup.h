#pragma once

#include <memory>
#include <string>
#include <vector>

/// Finds the addresses of a host name without blocking the main thread. A routine may `co_await WaitFor(lookup)`
/// on a named lookup.
class HostLookup {
public:
    /// Starts the lookup; the answer arrives during a later frame.
    static HostLookup Start(std::string host);

    HostLookup() = default;

    /// True for an empty lookup.
    bool IsDone() const;

    /// Numeric addresses, IPv4 first; empty when the name is unknown.
    const std::vector<std::string>& Addresses() const;

    /// Why no address came back; empty when one did.
    const std::string& Error() const;

private:
    struct Answer;

    std::shared_ptr<Answer> answer;
};
