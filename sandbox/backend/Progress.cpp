/*
 * Works out a player's progress from the stage, the balances and the ledger's claims and
 * withdrawals, changing nothing. The withdrawal rules all count through the ledger: TierShortfall
 * asks TimesLeft, which like NextAutoTier asks WithdrawalsOf. PlayerRecord gathers the results for
 * replies and takes the next award stage from LuckyDrawOf.
 */
#include "sandbox/backend/Progress.h"

#include "engine/base/Format.h"

Json PlayerRecord(const Session& session) {
    const Player& player = session.player;
    const LuckyDrawState luck = LuckyDrawOf(session);
    const auto& tiers = session.Rules().tiers;
    // Only a first tier marked noob gives a guide level; with no tiers, or another kind in front,
    // it is 0.
    const int64_t guideLevel = !tiers.empty() && tiers.front().noob ? tiers.front().levelComplete : 0;
    return Json::Object{
        {"uid", player.uid},
        {"level", session.Level()},
        {"stage_num", player.stage},
        {"current_source", player.currentSource},
        {"target_source", session.Rules().TargetSource(player.stage)},
        {"reward", ToYuan(session.Balance(Pot::Cash))},
        {"gloden", session.Balance(Pot::Gold)},
        {"NextLevel", luck.awardStage},
        {"NextStage_num", luck.awardStage},
        {"award_stage_num", luck.awardStage},
        {"acc_source", player.accSource},
        {"nSurprisedreward", ToYuan(session.Rules().surprise.money)},
        {"GuideLevel", guideLevel},
        {"is_excitation", false},
    };
}

LuckyDrawState LuckyDrawOf(const Session& session) {
    int64_t settled = 0;
    for (const Withdrawal& withdrawal : session.Books().Withdrawals(session.uid))
        settled += withdrawal.type == "luck_withdraw";
    // Each settled draw moves the award on by one interval. With everyStages at 10, the first is
    // due at stage 11, once stage 10 is passed, and the second at stage 21.
    const int64_t awardStage = (settled + 1) * session.Rules().luckyDraw.everyStages + 1;
    return {awardStage, session.player.stage >= awardStage};
}

// Tiers are taken in the order of the rules, as the first one without a withdrawal is returned.
// The pointer refers into the rules, so it must not be used beyond their life.
const Economy::AutoTier* NextAutoTier(const Session& session) {
    for (const auto& tier : session.Rules().autoTiers)
        if (WithdrawalsOf(session, "auto_withdraw", tier.id) == 0)
            return &tier;
    return nullptr;
}

int64_t TimesLeft(const Session& session, const Economy::Tier& tier) {
    // Clamped, so that more withdrawals than a lowered limit allows still give 0, which
    // TierShortfall tests for.
    return std::max<int64_t>(0, tier.times - WithdrawalsOf(session, "read_packet", tier.moneyId));
}

// The first unmet condition is the one reported, so the order of the checks decides which reason
// the player sees.
std::optional<std::string> TierShortfall(const Session& session, const Economy::Tier& tier) {
    if (TimesLeft(session, tier) == 0)
        return Format("the tier {0} has been withdrawn already", tier.moneyId);
    if (session.Balance(Pot::Cash) < tier.reward)
        return Format("the balance is below {0} yuan", ToYuan(tier.reward));
    if (session.PassedStages() < tier.levelComplete)
        return Format("{0} levels must be passed", tier.levelComplete);
    if (session.player.adsWatched < tier.videoCounts)
        return Format("{0} videos must be watched", tier.videoCounts);
    // Either condition is enough: a tier asking for 3 login days or 5 levels today is open on the
    // first day after 5 levels.
    if (session.LoginDays() < tier.loginDays && session.StagesToday() < tier.redeemLevelPass)
        return Format("{0} login days or {1} levels today are needed", tier.loginDays, tier.redeemLevelPass);
    if (session.Level() < tier.userLevel)
        return Format("the user level must be {0}", tier.userLevel);
    return std::nullopt;
}

bool SurpriseDue(const Session& session) {
    const auto& offer = session.Rules().surprise;
    // The claim key is the stage number, so a new stage brings a new offer, while the count by day
    // spans all stages.
    return session.player.stage >= offer.fromStage &&
           !session.Books().HasClaim(session.uid, "surprise", std::to_string(session.player.stage)) &&
           session.Books().CountClaims(session.uid, "surprise", session.day) < offer.dailyLimit;
}

int64_t WithdrawalsOf(const Session& session, std::string_view type, int64_t withdrawId) {
    int64_t count = 0;
    // The id is compared together with the type, so equal ids of different types are counted
    // apart.
    for (const Withdrawal& withdrawal : session.Books().Withdrawals(session.uid))
        count += withdrawal.type == type && withdrawal.withdrawId == withdrawId;
    return count;
}
