/*
 * Stores players, one-time claims, pot entries and withdrawals in four SQLite tables. Balances are
 * not stored but summed from the entries, so money moves only by adding an entry, and Withdraw
 * does so through Credit. Each method takes the same recursive mutex, which lets it run alone or
 * inside the work of Transaction on the same thread. Methods that write more than one row rely on
 * the caller's Transaction to keep those rows together.
 */
#include "sandbox/backend/Ledger.h"

namespace {

// Run at each start. IF NOT EXISTS leaves a present table as it is, so a column added here does
// not reach an existing file. The primary key of claims leaves out the day: a key can be claimed
// once in total, and a claim meant to repeat daily needs a different key each day.
constexpr const char* schema[] = {
    "CREATE TABLE IF NOT EXISTS players (uid INTEGER PRIMARY KEY, openid TEXT, oaid TEXT, nickname TEXT,"
    " headimgurl TEXT, stage INTEGER, current_source INTEGER, acc_source INTEGER, stage_stars INTEGER,"
    " ads_watched INTEGER, ecpm REAL)",
    "CREATE TABLE IF NOT EXISTS claims (uid INTEGER, kind TEXT, key TEXT, day TEXT, PRIMARY KEY (uid, kind, key))",
    "CREATE INDEX IF NOT EXISTS claims_by_day ON claims (uid, kind, day)",
    "CREATE TABLE IF NOT EXISTS entries (id INTEGER PRIMARY KEY, uid INTEGER, pot INTEGER, amount INTEGER,"
    " reason TEXT, time REAL)",
    "CREATE INDEX IF NOT EXISTS entries_by_pot ON entries (uid, pot)",
    "CREATE TABLE IF NOT EXISTS withdrawals (id INTEGER PRIMARY KEY, uid INTEGER, withdraw_id INTEGER,"
    " type TEXT, pot INTEGER, amount INTEGER, paid INTEGER, stage INTEGER, time REAL)",
};

// The enumerator's number is what the file stores: Cash 0, Gold 1, LevelRewards 2, ChestCoins 3.
// Reordering Pot would move existing entries to other pots, so new ones belong at the end.
int64_t PotNumber(Pot pot) {
    return static_cast<int64_t>(pot);
}

std::string Text(std::string_view text) {
    return std::string(text);
}

} // namespace

Ledger::Ledger(const std::string& path) : database(path) {
    for (const char* statement : schema)
        database.Execute(statement);
}

void Ledger::Transaction(const std::function<void()>& work) {
    // Held until the commit or rollback, so other threads wait for the whole transaction while the
    // work itself can call the other methods.
    const std::lock_guard lock(mutex);
    // IMMEDIATE takes the write lock at the start, so that the work cannot read first and then
    // find another writer in its way. SQLite does not nest BEGIN, so the work must not call
    // Transaction again.
    database.Execute("BEGIN IMMEDIATE");
    try {
        work();
    } catch (...) {
        database.Execute("ROLLBACK");
        // The original exception goes on to the caller, which can tell a refusal from a failure.
        throw;
    }
    database.Execute("COMMIT");
}

std::optional<Player> Ledger::FindPlayer(int64_t uid) {
    const std::lock_guard lock(mutex);
    const auto rows = database.Query("SELECT openid, oaid, nickname, headimgurl, stage, current_source, acc_source,"
                                     " stage_stars, ads_watched, ecpm FROM players WHERE uid = ?",
                                     {uid});
    if (rows.empty())
        return std::nullopt;
    const auto& row = rows.front();
    // AsInteger would cut off the fraction, so a real is taken directly; the other branch turns
    // null into 0.
    const auto* ecpm = std::get_if<double>(&row[9]);
    // The positions follow the SELECT list above, so the two must change together.
    return Player{uid,
                  AsText(row[0]),
                  AsText(row[1]),
                  AsText(row[2]),
                  AsText(row[3]),
                  AsInteger(row[4]),
                  AsInteger(row[5]),
                  AsInteger(row[6]),
                  AsInteger(row[7]),
                  AsInteger(row[8]),
                  ecpm ? *ecpm : static_cast<double>(AsInteger(row[9]))};
}

// Replaces the whole row for the uid, so the player passed in must be complete: a field left at
// its default overwrites the stored one. The values follow the column order of the schema.
void Ledger::SavePlayer(const Player& player) {
    const std::lock_guard lock(mutex);
    database.Execute("INSERT OR REPLACE INTO players VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {player.uid, player.openid, player.oaid, player.nickname, player.headimgurl, player.stage,
                      player.currentSource, player.accSource, player.stageStars, player.adsWatched, player.ecpm});
}

// The check and the insert share one lock, so two threads cannot both get true for the same key.
// Inside a transaction that rolls back, the claim disappears too and can be made again.
bool Ledger::Claim(int64_t uid, std::string_view kind, std::string_view key, std::string_view day) {
    const std::lock_guard lock(mutex);
    if (HasClaim(uid, kind, key))
        return false;
    database.Execute("INSERT INTO claims VALUES (?, ?, ?, ?)", {uid, Text(kind), Text(key), Text(day)});
    return true;
}

bool Ledger::HasClaim(int64_t uid, std::string_view kind, std::string_view key) {
    const std::lock_guard lock(mutex);
    return !database.Query("SELECT 1 FROM claims WHERE uid = ? AND kind = ? AND key = ?", {uid, Text(kind), Text(key)})
                .empty();
}

int64_t Ledger::CountClaims(int64_t uid, std::string_view kind, std::string_view day) {
    const std::lock_guard lock(mutex);
    const auto rows = day.empty()
                          ? database.Query("SELECT COUNT(*) FROM claims WHERE uid = ? AND kind = ?", {uid, Text(kind)})
                          : database.Query("SELECT COUNT(*) FROM claims WHERE uid = ? AND kind = ? AND day = ?",
                                           {uid, Text(kind), Text(day)});
    // COUNT yields one row even when nothing matches, so front is valid here.
    return AsInteger(rows.front().front());
}

// The balance is not consulted, so a caller that must not overdraw a pot compares it with Balance
// first, within the same transaction.
void Ledger::Credit(int64_t uid, Pot pot, int64_t amount, std::string_view reason, double time) {
    const std::lock_guard lock(mutex);
    database.Execute("INSERT INTO entries (uid, pot, amount, reason, time) VALUES (?, ?, ?, ?, ?)",
                     {uid, PotNumber(pot), amount, Text(reason), time});
}

// Entries of 500, 250 and -300 give 450. SUM over no rows is null, which COALESCE turns into 0 for
// a pot never used.
int64_t Ledger::Balance(int64_t uid, Pot pot) {
    const std::lock_guard lock(mutex);
    return AsInteger(
        database.Query("SELECT COALESCE(SUM(amount), 0) FROM entries WHERE uid = ? AND pot = ?", {uid, PotNumber(pot)})
            .front()
            .front());
}

std::vector<Entry> Ledger::Entries(int64_t uid) {
    const std::lock_guard lock(mutex);
    std::vector<Entry> found;
    for (const auto& row : database.Query("SELECT pot, amount, reason FROM entries WHERE uid = ? ORDER BY id", {uid}))
        found.push_back({static_cast<Pot>(AsInteger(row[0])), AsInteger(row[1]), AsText(row[2])});
    return found;
}

// Two inserts, one in withdrawals and one in entries, so call it inside Transaction. The debit is
// amount, in the pot's unit; paid is only recorded. An amount of 300 stored under id 7 adds an
// entry of -300 with the reason "withdrawal 7".
Withdrawal Ledger::Withdraw(Withdrawal withdrawal) {
    const std::lock_guard lock(mutex);
    database.Execute("INSERT INTO withdrawals (uid, withdraw_id, type, pot, amount, paid, stage, time)"
                     " VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                     {withdrawal.uid, withdrawal.withdrawId, withdrawal.type, PotNumber(withdrawal.pot),
                      withdrawal.amount, withdrawal.paid, withdrawal.stage, withdrawal.time});
    // Must be read before Credit, whose own insert changes the last row id.
    withdrawal.id = AsInteger(database.Query("SELECT last_insert_rowid()").front().front());
    Credit(withdrawal.uid, withdrawal.pot, -withdrawal.amount, "withdrawal " + std::to_string(withdrawal.id),
           withdrawal.time);
    return withdrawal;
}

std::vector<Withdrawal> Ledger::Withdrawals(int64_t uid) {
    const std::lock_guard lock(mutex);
    std::vector<Withdrawal> found;
    for (const auto& row : database.Query("SELECT id, withdraw_id, type, pot, amount, paid, stage, time"
                                          " FROM withdrawals WHERE uid = ? ORDER BY id",
                                          {uid})) {
        // The column is REAL, so a stored time comes back as a double; a null one gives 0.
        const auto* time = std::get_if<double>(&row[7]);
        found.push_back({AsInteger(row[0]), uid, AsInteger(row[1]), AsText(row[2]), static_cast<Pot>(AsInteger(row[3])),
                         AsInteger(row[4]), AsInteger(row[5]), AsInteger(row[6]), time ? *time : 0});
    }
    return found;
}
