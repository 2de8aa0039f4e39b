#pragma once

#include "sandbox/backend/Economy.h"
#include "sandbox/backend/Ledger.h"
#include "sandbox/backend/ServerTables.h"

/// What every request handler works with: the backend's state and rules.
struct BackendState {
    Ledger& ledger;
    const Economy& economy;
    const ServerTables& tables;
    std::string tokenKey;
};

/// One request of one player, run inside one ledger transaction. Readers of the body throw `Refusal` (400)
/// when a field is missing or of the wrong kind.
class Session {
public:
    Session(BackendState& state, int64_t uid, const Json& body, double now);

    BackendState& state;
    const int64_t uid;
    const Json& body;
    const double now;
    /// The local calendar day of `now`, "2030-01-15"; daily counts are kept by it.
    const std::string day;
    Player player;

    const Economy& Rules() const { return state.economy; }
    Ledger& Books() const { return state.ledger; }

    int64_t Int(std::string_view key) const;
    bool Bool(std::string_view key) const;
    std::string Text(std::string_view key) const;
    double Number(std::string_view key) const;

    /// Checks the request token `st`: it must decrypt under the key to {"uid":...,"time":...} of this player,
    /// made within ten minutes of now. Throws `Refusal` (401).
    void CheckToken() const;

    /// Throws `Refusal` (409) with the message unless the condition holds.
    static void Require(bool condition, const std::string& message);

    void Pay(Pot pot, int64_t amount, std::string_view reason);
    int64_t Balance(Pot pot) const { return state.ledger.Balance(uid, pot); }

    /// Counts a rewarded video that backed a claim.
    void CountVideo();
    int64_t VideosToday() const;

    /// The player's level; it grows with the stage.
    int64_t Level() const { return player.stage; }
    int64_t PassedStages() const { return player.stage - 1; }
    int64_t StagesToday() const { return state.ledger.CountClaims(uid, "verify", day); }
    int64_t LoginDays() const { return state.ledger.CountClaims(uid, "login"); }

private:
    const Json& Field(std::string_view key) const;
};

/// {"status":200,"message":"","data":data}.
Json Success(Json data);
