#pragma once

#include "sandbox/backend/Session.h"

#include <optional>

// What a player has reached, derived from the ledger; the replies and the withdrawals share these rules.

/// The player record of the refresh: stage, score, balances and the next due stages.
Json PlayerRecord(const Session& session);

/// The lucky draw that the player works towards: due from `awardStage` on, until a lucky withdrawal settles it.
struct LuckyDrawState {
    int64_t awardStage = 0;
    bool due = false;
};
LuckyDrawState LuckyDrawOf(const Session& session);

/// The first automatic withdrawal not yet taken; none when all are.
const Economy::AutoTier* NextAutoTier(const Session& session);

/// How many more times the tier may be withdrawn.
int64_t TimesLeft(const Session& session, const Economy::Tier& tier);

/// Why the tier cannot be withdrawn now; none when it can.
std::optional<std::string> TierShortfall(const Session& session, const Economy::Tier& tier);

/// The surprise red packet is offered once per stage from its first stage on, up to a daily limit.
bool SurpriseDue(const Session& session);

/// Claimed withdrawals of one kind and id.
int64_t WithdrawalsOf(const Session& session, std::string_view type, int64_t withdrawId);
