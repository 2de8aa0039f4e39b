/*
 * Turns a withdrawal request into one ledger record. Settle picks a path by kind, the path finds
 * the matching rule and checks its conditions, and Record books the result. Refusals leave by
 * exception before Record is reached, so a refused request books nothing. Money is counted in
 * thousandths of a yuan, while chest coins and gold keep their own units until they are converted.
 */
#include "sandbox/backend/Settlement.h"

#include "engine/base/Format.h"
#include "sandbox/backend/Progress.h"
#include "sandbox/backend/Refusal.h"

#include <algorithm>

namespace {

// The amount is what leaves the pot, in the pot's unit; paid is the money sent out, in thousandths
// of a yuan. They differ for chest coins, gold and the lucky draw.
Withdrawal Record(Session& session, int64_t withdrawId, const std::string& type, Pot pot, int64_t amount,
                  int64_t paid) {
    return session.Books().Withdraw({.uid = session.uid,
                                     .withdrawId = withdrawId,
                                     .type = type,
                                     .pot = pot,
                                     .amount = amount,
                                     .paid = paid,
                                     .stage = session.player.stage,
                                     .time = session.now});
}

Withdrawal SettleTier(Session& session, const Economy::Tier& tier) {
    const auto shortfall = TierShortfall(session, tier);
    // The message is built even when the condition holds, so value_or is needed to read an absent
    // shortfall.
    Session::Require(!shortfall, Format("The withdrawal {0} is not due: {1}", tier.moneyId, shortfall.value_or("")));
    return Record(session, tier.moneyId, "read_packet", Pot::Cash, tier.reward, tier.reward);
}

Withdrawal SettleChest(Session& session) {
    const auto& chest = session.Rules().chest;
    Session::Require(session.Balance(Pot::ChestCoins) >= chest.withdrawLimit,
                     Format("The chest withdrawal needs {0} coins", chest.withdrawLimit));
    // Multiplying first keeps the fraction: 50 coins at a scale of 100 pay 500 thousandths, or 0.5
    // yuan, where dividing first would give 0.
    return Record(session, chest.withdrawId, "read_packet", Pot::ChestCoins, chest.withdrawLimit,
                  chest.withdrawLimit * 1000 / chest.withdrawScale);
}

Withdrawal SettleLevelRewards(Session& session) {
    const auto& rules = session.Rules().levelTasks;
    const int64_t collected = session.Balance(Pot::LevelRewards);
    // The limit is in whole yuan and the pot in thousandths, so a limit of 3 needs 3000. The
    // second test refuses an empty pot when the limit is 0.
    Session::Require(collected >= rules.withdrawLimit * 1000 && collected > 0,
                     Format("The level rewards are withdrawn from {0} yuan on", rules.withdrawLimit));
    return Record(session, rules.withdrawId, "read_packet", Pot::LevelRewards, collected, collected);
}

// Ids are tried in order: the tiers, the chest, then the level rewards. An id used twice settles
// as the first match, so the ids in the rules must differ.
Withdrawal SettleReadPacket(Session& session, int64_t withdrawId) {
    for (const auto& tier : session.Rules().tiers)
        if (tier.moneyId == withdrawId)
            return SettleTier(session, tier);
    if (withdrawId == session.Rules().chest.withdrawId)
        return SettleChest(session);
    if (withdrawId == session.Rules().levelTasks.withdrawId)
        return SettleLevelRewards(session);
    throw Refusal(409, Format("There is no withdrawal {0}", withdrawId));
}

Withdrawal SettleAuto(Session& session, int64_t withdrawId) {
    const Economy::AutoTier* tier = NextAutoTier(session);
    // This must stay the first check: it also refuses when no tier is left, and the lines below
    // read through the pointer.
    Session::Require(tier && tier->id == withdrawId, Format("The automatic withdrawal {0} is not next", withdrawId));
    Session::Require(session.player.stage >= tier->redeemLevel,
                     Format("The automatic withdrawal {0} is due at level {1}", withdrawId, tier->redeemLevel));
    Session::Require(session.Balance(Pot::Cash) >= tier->amount,
                     Format("The balance is below {0} yuan", ToYuan(tier->amount)));
    return Record(session, tier->id, "auto_withdraw", Pot::Cash, tier->amount, tier->amount);
}

// The lucky draw's transfer is a prize: it is paid out without taking from the balance. The game names the field
// drawn; what that field pays is the backend's to say.
Withdrawal SettleLuck(Session& session, int64_t withdrawId) {
    const auto& prizes = session.Rules().luckyDraw.prizes;
    const auto prize = std::find_if(prizes.begin(), prizes.end(), [withdrawId](const Economy::LuckyPrize& each) {
        return each.withdrawId == withdrawId;
    });
    if (prize == prizes.end())
        throw Refusal(409, Format("There is no lucky withdrawal {0}", withdrawId));
    // The prize is looked up first, so an unknown id is refused as such even when no draw is due.
    Session::Require(LuckyDrawOf(session).due, "No lucky draw is due");
    return Record(session, withdrawId, "luck_withdraw", Pot::Cash, 0, prize->amount);
}

Withdrawal SettleGold(Session& session, int64_t withdrawId) {
    for (const auto& row : session.Rules().gold) {
        if (row.exchangeId != withdrawId)
            continue;
        // Level() returns the stage as well, so the higher of the two limits decides.
        Session::Require(session.player.stage >= row.levelId && session.Level() >= row.goldLevelLimit,
                         Format("The gold withdrawal {0} opens at level {1}", withdrawId, row.levelId));
        Session::Require(session.Balance(Pot::Gold) >= row.goldCountLimit,
                         Format("The gold withdrawal {0} needs {1} ingots", withdrawId, row.goldCountLimit));
        // Takes exactly the row's count and leaves the rest in the pot. With a count of 50 and an
        // exchange of 200, 50 * 1000 / 200 pays 250 thousandths, or 0.25 yuan.
        return Record(session, withdrawId, "golden", Pot::Gold, row.goldCountLimit,
                      row.goldCountLimit * 1000 / row.goldExchange);
    }
    throw Refusal(409, Format("There is no gold withdrawal {0}", withdrawId));
}

} // namespace

Withdrawal Settle(Session& session, int64_t withdrawId, const std::string& type) {
    if (type == "read_packet")
        return SettleReadPacket(session, withdrawId);
    if (type == "auto_withdraw")
        return SettleAuto(session, withdrawId);
    if (type == "luck_withdraw")
        return SettleLuck(session, withdrawId);
    if (type == "golden")
        return SettleGold(session, withdrawId);
    throw Refusal(400, "There is no withdrawal of the kind \"" + type + "\"");
}
