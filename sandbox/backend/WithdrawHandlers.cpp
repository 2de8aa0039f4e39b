/*
 * Builds the replies for the withdrawal pages: the tiers on offer, the next automatic withdrawal,
 * the lucky draw, the gold ladder and the log. These only read the rules and the ledger.
 * GoldReturn also writes, claiming a past gold withdrawal and paying part of it back. Amounts are
 * held in thousandths and pass through ToYuan on their way out.
 */
#include "engine/base/Format.h"
#include "sandbox/backend/Progress.h"
#include "sandbox/backend/Refusal.h"
#include "sandbox/backend/Routes.h"

namespace {

// The record page lists gold withdrawals as kind 1.
int64_t LoggedKind(const std::string& type) {
    if (type == "golden")
        return 1;
    if (type == "read_packet")
        return 2;
    // Every kind not named above is logged as 4, so a new kind needs its own case here.
    return type == "auto_withdraw" ? 3 : 4;
}

} // namespace

Json WithdrawList(Session& session) {
    Json::Array list;
    for (const auto& tier : session.Rules().tiers)
        list.push_back(Json::Object{{"money_id", tier.moneyId},
                                    {"reward", ToYuan(tier.reward)},
                                    {"user_level", tier.userLevel},
                                    {"login_days", tier.loginDays},
                                    {"redeem_level_pass", tier.redeemLevelPass},
                                    {"level_complete", tier.levelComplete},
                                    {"remain_times", TimesLeft(session, tier)},
                                    {"remain_cd", 0},
                                    {"reward_video_counts", tier.videoCounts},
                                    {"is_noob", tier.noob ? 1 : 0},
                                    {"is_show", true}});
    // The passed stages are the player's stage less one, so a player on stage 5 has an
    // acc_stage_num of 4.
    return Success(Json::Object{{"list", std::move(list)},
                                {"user_login_logs", session.LoginDays()},
                                {"daily_stage_num", session.StagesToday()},
                                {"acc_stage_num", session.PassedStages()},
                                {"ads_click_times", session.player.adsWatched}});
}

// Describes the tier that NextAutoTier gives, the same one SettleAuto accepts, so the id sent here
// is the id to ask for.
Json AutoWithdraw(Session& session) {
    const Economy::AutoTier* tier = NextAutoTier(session);
    int64_t left = 0;
    // The comparison adds 1 for each tier that was never withdrawn: with three tiers and one
    // withdrawn, 2 are left.
    for (const auto& each : session.Rules().autoTiers)
        left += WithdrawalsOf(session, "auto_withdraw", each.id) == 0;
    // With no tier left the pointer is null, and every field taken from it falls back to false,
    // zero or an empty text.
    return Success(Json::Object{{"is_withdraw", tier && session.player.stage >= tier->redeemLevel},
                                {"amount", tier ? ToYuan(tier->amount) : 0.0},
                                {"remain_times", left},
                                {"redreem_level", tier ? tier->redeemLevel : 0},
                                {"id", tier ? tier->id : 0},
                                {"ecpm_area", tier ? tier->ecpmArea : ""},
                                {"limit_time", tier ? session.Rules().autoLimitTime : 0}});
}

Json LuckyDraw(Session& session) {
    // The same state decides in SettleLuck whether a draw may be paid, so the page and the
    // settlement agree on when one is due.
    const LuckyDrawState luck = LuckyDrawOf(session);
    return Success(Json::Object{{"next_stage", luck.awardStage},
                                {"award_stage_num", luck.awardStage},
                                {"state", luck.due},
                                {"date", 0},
                                {"sure_luck_draw", luck.awardStage}});
}

Json GoldLadder(Session& session) {
    Json::Array rows;
    for (const auto& row : session.Rules().gold)
        rows.push_back(Json::Object{{"level_id", row.levelId},
                                    {"exchange_id", row.exchangeId},
                                    {"gold_exchange", row.goldExchange},
                                    {"gold_count_limit", row.goldCountLimit},
                                    {"gold_level_limit", row.goldLevelLimit}});
    // The data here is the bare list of rows, not an object with a list inside as in WithdrawList.
    return Success(std::move(rows));
}

// Pays back one withdrawal for each call, the first gold one whose claim succeeds. A player with
// two waiting withdrawals needs two calls, and a third is refused.
Json GoldReturn(Session& session) {
    for (const Withdrawal& withdrawal : session.Books().Withdrawals(session.uid)) {
        // The kind is tested first because Claim writes to the ledger; the short circuit keeps
        // other withdrawals from being claimed. The withdrawal's id is the key, so each is
        // returned once.
        if (withdrawal.type != "golden" ||
            !session.Books().Claim(session.uid, "gold_return", std::to_string(withdrawal.id), session.day))
            continue;
        // The cast drops the fraction: 50 ingots at a share of 0.25 give 12. If the result is 0,
        // Pay books nothing, but the claim is still used up.
        const auto golden =
            static_cast<int64_t>(static_cast<double>(withdrawal.amount) * session.Rules().goldReturnShare);
        session.Pay(Pot::Gold, golden, Format("gold returned for withdrawal {0}", withdrawal.id));
        return Success(Json::Object{{"golden", golden}});
    }
    throw Refusal(409, "No gold withdrawal is waiting for its returned ingots");
}

// Shows the money paid rather than the amount taken from the pot, so a lucky prize, which takes 0,
// appears with its full value.
Json WithdrawLogs(Session& session) {
    Json::Array rows;
    for (const Withdrawal& withdrawal : session.Books().Withdrawals(session.uid))
        rows.push_back(Json::Object{{"id", withdrawal.id},
                                    {"uid", withdrawal.uid},
                                    {"amount", Format("{0}", ToYuan(withdrawal.paid))},
                                    {"order_time", static_cast<int64_t>(withdrawal.time)},
                                    {"result_msg", "paid"},
                                    {"status", "success"},
                                    {"stage_tag", std::to_string(withdrawal.stage)},
                                    {"withdraw_type", LoggedKind(withdrawal.type)}});
    return Success(std::move(rows));
}

Json BulletChat(Session& session) {
    return Success(session.Rules().bulletChat);
}
