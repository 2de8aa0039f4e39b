#pragma once

#include "sandbox/backend/Database.h"

#include <functional>
#include <mutex>
#include <optional>

/// Where a player's money and goods are kept. Amounts of money are whole thousandths of a yuan.
enum class Pot { Cash, Gold, LevelRewards, ChestCoins };

/// What the backend knows of one player beyond the ledger's entries.
struct Player {
    int64_t uid = 0;
    std::string openid, oaid, nickname, headimgurl;
    int64_t stage = 1;
    /// Score posted in the current stage, and over all stages.
    int64_t currentSource = 0, accSource = 0;
    /// Tiles whose clear reward was paid in the current stage.
    int64_t stageStars = 0;
    /// Rewarded videos that backed a claim.
    int64_t adsWatched = 0;
    double ecpm = 0;
};

/// One credit of a pot, or a debit when negative.
struct Entry {
    Pot pot = Pot::Cash;
    int64_t amount = 0;
    std::string reason;
};

/// A settled withdrawal.
struct Withdrawal {
    int64_t id = 0, uid = 0, withdrawId = 0;
    std::string type;
    Pot pot = Pot::Cash;
    /// In the pot's unit: thousandths of a yuan, or ingots or coins.
    int64_t amount = 0;
    /// Thousandths of a yuan paid out.
    int64_t paid = 0;
    int64_t stage = 0;
    double time = 0;
};

/// The backend's state in one SQLite file. Every change runs inside `Transaction`, so that a credit or a
/// withdrawal is either wholly kept or wholly absent. Safe from any thread: transactions do not overlap.
class Ledger {
public:
    explicit Ledger(const std::string& path);

    /// Runs the work in one transaction: it commits when the work returns and rolls back when it throws.
    void Transaction(const std::function<void()>& work);

    std::optional<Player> FindPlayer(int64_t uid);
    void SavePlayer(const Player& player);

    /// Records that something keyed by (kind, key) was handed out on a local day ("2030-01-15"); false when it
    /// was recorded before, in which case nothing changes.
    bool Claim(int64_t uid, std::string_view kind, std::string_view key, std::string_view day);
    bool HasClaim(int64_t uid, std::string_view kind, std::string_view key);

    /// Claims of a kind on one day, or on every day when `day` is empty.
    int64_t CountClaims(int64_t uid, std::string_view kind, std::string_view day = {});

    /// Adds an entry; a negative amount takes from the pot.
    void Credit(int64_t uid, Pot pot, int64_t amount, std::string_view reason, double time);
    int64_t Balance(int64_t uid, Pot pot);

    /// The player's entries over all pots, oldest first.
    std::vector<Entry> Entries(int64_t uid);

    /// Records a withdrawal and takes its amount from its pot; returns it with its id.
    Withdrawal Withdraw(Withdrawal withdrawal);
    std::vector<Withdrawal> Withdrawals(int64_t uid);

private:
    Database database;
    std::recursive_mutex mutex;
};
