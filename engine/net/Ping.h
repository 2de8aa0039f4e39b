#pragma once

#include <memory>
#include <string>

/// One ICMP echo to a numeric address, sent from the network thread. Where the system allows no ping, or no
/// answer comes within two seconds, the ping fails quietly. A routine may `co_await WaitFor(ping)`.
class Ping {
public:
    static constexpr double timeoutSeconds = 2;

    /// Starts the ping; the outcome arrives during a later frame.
    static Ping Start(std::string address);

    Ping() = default;

    /// True for an empty ping.
    bool IsDone() const;

    /// The round trip in milliseconds, or -1 when the ping failed or is not done.
    double Milliseconds() const;

private:
    struct Outcome;

    std::shared_ptr<Outcome> outcome;
};
