#pragma once

#include "engine/base/NamedEnum.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Clock;

/// A settled withdrawal as the ledger keeps it.
struct SandboxWithdrawal {
    int64_t id = 0, withdrawId = 0;
    std::string type;
    /// Thousandths of a yuan paid out.
    int64_t paid = 0;
};

/// One entry of the ledger: an amount paid into a pot (negative when taken from it), and why.
struct SandboxEntry {
    /// "cash" (thousandths of a yuan), "gold" (ingots), "level_rewards" (thousandths of a yuan) or "chest_coins".
    std::string pot;
    int64_t amount = 0;
    std::string reason;
};

/// One request as the backend received it, for a player's road to be read back in order.
struct SandboxRequest {
    std::string method, path, body;
};

/// The outcome of a withdrawal request: settled, or refused with the reason.
struct SandboxWithdrawalResult {
    bool settled = false;
    std::string message;
    SandboxWithdrawal withdrawal;
};

/// Ways in which a faulty backend answers, for testing how the game copes with one.
NAMED_ENUM(SandboxFault, None,
           /// Holds the reply back until the fault is cleared or the backend stops; the request has been carried out.
           Hang,
           /// Status 500 and a short text, with nothing carried out.
           ServerError,
           /// Status 200 and an empty body, after the request has been carried out.
           Empty,
           /// The first half of the reply's body, after the request has been carried out.
           HalfBody,
           /// The reply with every value of its "data" turned into a value of another kind.
           WrongTypes,
           /// The reply with "data" set to null.
           NullData,
           /// The reply with the lowest bit of one byte in about forty flipped, a different choice for each request.
           Garbled);

/// The local stand-in for the game's backend: real HTTPS on a free loopback port, the server tables from
/// `sandbox/tables/` of the assets, and the players' progress in an SQLite ledger of the data folder. On its first
/// start it makes a certificate authority, a certificate for localhost and 127.0.0.1 and a token key, kept in the
/// data folder for the user alone. Stopping closes the connections still open rather than waiting for their
/// clients, so it takes milliseconds.
class SandboxBackend {
public:
    SandboxBackend();
    SandboxBackend(const SandboxBackend&) = delete;
    ~SandboxBackend();

    /// Starts serving; daily counts follow the local calendar of `clock`, which must outlive the backend.
    /// `assetsFolder` holds `sandbox/economy.json`, `sandbox/tables/` and `sandbox/avatar.svg`; by default the
    /// one beside the program. Throws `std::runtime_error` with a message for the user.
    void Start(const std::string& dataFolder, const Clock& clock, const std::string& assetsFolder = {});

    /// Ends serving and closes the connections; safe to call twice.
    void Stop();

    /// "127.0.0.1:port".
    std::string Host() const;

    /// The authority that signed the server's certificate, for the client to trust.
    std::string CaFile() const;

    /// The 16 characters whose bytes are the request tokens' AES key.
    std::string TokenKey() const;

    /// The address of the avatar picture that the account SDK hands out.
    std::string AvatarUrl() const;

    /// Settles a WeChat withdrawal for the account SDK (kinds "read_packet", "auto_withdraw", "luck_withdraw",
    /// "golden"); a withdrawal that is not due is refused and changes nothing. Safe from any thread.
    SandboxWithdrawalResult Withdraw(int64_t uid, int64_t withdrawId, const std::string& type);

    /// The player's cash balance in thousandths of a yuan.
    int64_t Balance(int64_t uid) const;

    /// The player's ledger entries, oldest first.
    std::vector<SandboxEntry> Entries(int64_t uid) const;

    /// The player's settled withdrawals, oldest first.
    std::vector<SandboxWithdrawal> Withdrawals(int64_t uid) const;

    /// For tests that read a player's road back: the next starts keep the requests that they receive. A game
    /// keeps none, since the log would only grow with play.
    void KeepRequests() { keepsRequests = true; }

    /// The requests received since the start when `KeepRequests` came first, oldest first; at most
    /// `requestLogSize`, the latest kept.
    std::vector<SandboxRequest> Requests() const;

    static constexpr size_t requestLogSize = 4096;

    /// For tests of a failing backend: every request of `path` (every path when empty) meets `fault` until
    /// `SandboxFault::None` heals it. Nothing is faulty unless this is called.
    void SetFault(std::string path, SandboxFault fault);

    /// The number of requests that the fault has met since it was set.
    int FaultHits() const;

private:
    struct Running;
    std::unique_ptr<Running> running;
    bool keepsRequests = false;
};
