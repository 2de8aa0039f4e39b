/*
 * Serves login, the eCPM upload and the course of a stage, changing the session's player and
 * paying into its pots. Within a stage, UpdateScore raises the score and ClearReward pays for
 * stars. VerifyStage then needs a score above zero, pays the plain packet and moves the player on,
 * after which ReceiveStage can pay the extra for the passed stage.
 */
#include "engine/base/Format.h"
#include "sandbox/backend/Progress.h"
#include "sandbox/backend/Refusal.h"
#include "sandbox/backend/Routes.h"

#include <cmath>
#include <cstdio>

namespace {

// The divisor of the clear reward: the last row of "ClearRewardConfig" whose range "[a,b]" covers the stage.
double ClearDivisor(const Session& session) {
    // Stays 0 when no row covers the stage, which ClearReward turns into a refusal.
    double divisor = 0;
    const Json rows = session.state.tables.Rows("ClearRewardConfig");
    // The loop runs to the end, so later rows win: with [1,10] and then [5,20], stage 7 takes the
    // second divisor. A damaged row refuses the request even when it lies outside the player's
    // stage.
    for (const Json& row : rows.AsArray()) {
        long first = 0, last = 0;
        const Json* area = row.Find("level_area");
        const Json* value = row.Find("m_value");
        if (!area || !area->IsString() || !value || !value->IsNumber() ||
            std::sscanf(area->AsString().c_str(), "[%ld,%ld]", &first, &last) != 2)
            throw Refusal(500, "The table ClearRewardConfig is damaged: a row lacks a level_area [a,b] or an m_value");
        if (session.player.stage >= first && session.player.stage <= last)
            divisor = value->AsDouble();
    }
    return divisor;
}

} // namespace

Json Login(Session& session) {
    for (const char* key : {"openid", "oaid", "nickname", "headimgurl"})
        session.Text(key);
    const std::string uid = session.Text("uid");
    // An empty uid passes. Any other must match the decimal text of the session's uid exactly.
    if (!uid.empty() && uid != std::to_string(session.uid))
        throw Refusal(401, "The login's uid differs from the userId header");
    session.player.openid = session.Text("openid");
    session.player.oaid = session.Text("oaid");
    session.player.nickname = session.Text("nickname");
    session.player.headimgurl = session.Text("headimgurl");
    // The day is the key and the result is ignored, so another login on the same day is not
    // refused here. The "login" claims of the day are what the daily login task counts.
    session.Books().Claim(session.uid, "login", session.day, session.day);
    // The record is built after the fields are stored. It forms the top level of the reply and is
    // repeated under "data".
    Json reply = PlayerRecord(session);
    reply.Set("status", 200);
    reply.Set("message", "");
    reply.Set("data", PlayerRecord(session));
    return reply;
}

Json UpdateEcpm(Session& session) {
    const double ecpm = session.Number("ecpm");
    if (ecpm < 0)
        throw Refusal(400, "The field \"ecpm\" is negative");
    session.player.ecpm = ecpm;
    Json reply = Success(Json::Object{{"ecpm", ecpm}});
    // The value stands at the top level as well as in the payload given to Success.
    reply.Set("ecpm", ecpm);
    return reply;
}

Json PlayerStages(Session& session) {
    return Success(PlayerRecord(session));
}

Json UpdateScore(Session& session) {
    // The presence of "source" alone picks the form; only the score form checks the token.
    if (!session.body.Find("source")) {
        // The other form of this path refreshes the account's openid; it moves no score.
        session.player.openid = session.Text("openid");
        return Success(Json::Object{});
    }
    session.CheckToken();
    const int64_t source = session.Int("source");
    // Both ends are allowed, so a score of 0 is accepted and adds nothing.
    if (source < 0 || source > session.Rules().maxScorePerPost)
        throw Refusal(400, Format("The score {0} is not that of one clear", source));
    // VerifyStage sets currentSource back to 0 for each new stage but leaves accSource running.
    session.player.currentSource += source;
    session.player.accSource += source;
    return Success(Json::Object{});
}

Json ClearReward(Session& session) {
    session.CheckToken();
    const int64_t stars = session.Int("star");
    if (stars < 1)
        throw Refusal(400, "The field \"star\" must be at least 1");
    // The limit covers the whole stage, not one post: with 20 stars rewarded and a limit of 24, 4
    // more pass and 5 are refused.
    Session::Require(session.player.stageStars + stars <= session.Rules().maxStarsPerStage,
                     Format("Stage {0} has no {1} more tiles to reward", session.player.stage, stars));
    const double divisor = ClearDivisor(session);
    Session::Require(divisor > 0, Format("No clear reward is set for stage {0}", session.player.stage));
    const double n = static_cast<double>(stars);
    // The reward grows with the square of the stars and is rounded down to whole thousandths of a
    // yuan. For 3 stars and a divisor of 2, (7.5 + 22.5) / 2 gives 15, or 0.015 yuan.
    const auto reward = static_cast<int64_t>(std::floor((2.5 * n + 2.5 * n * n) / divisor));
    session.player.stageStars += stars;
    session.Pay(Pot::Cash, reward, "clear reward");
    return Success(Json::Object{{"reward", ToYuan(reward)}});
}

Json VerifyStage(Session& session) {
    const int64_t stage = session.Int("stage_num");
    session.Int("acc_source");
    // Since success raises the stage, posting the same stage again fails here and is not paid
    // twice.
    Session::Require(stage == session.player.stage,
                     Format("Stage {0} is not the current stage {1}", stage, session.player.stage));
    // The level's end carries no token, so a stage counts as played only once a score post, which does, has
    // reached it.
    Session::Require(session.player.currentSource > 0, Format("Stage {0} has no score yet", stage));
    session.Books().Claim(session.uid, "verify", std::to_string(stage), session.day);
    // A stage without a packet still counts as passed; it pays nothing and the reply shows zeros.
    const Economy::StagePacket* packet = session.Rules().PacketOf(stage);
    if (packet)
        session.Pay(Pot::Cash, packet->plain, Format("stage {0} passed", stage));
    // The score and the stars belong to one stage. Left standing, the old score would let the next
    // stage be verified unplayed, and the old stars would eat into its limit.
    session.player.stage = stage + 1;
    session.player.currentSource = 0;
    session.player.stageStars = 0;
    // "reward" shows the doubled amount, while only the plain one, given as "actual_reward", has
    // been paid by now.
    return Success(Json::Object{{"reward", ToYuan(packet ? packet->doubled : 0)},
                                {"create_time", static_cast<int64_t>(session.now)},
                                {"actual_reward", ToYuan(packet ? packet->plain : 0)}});
}

Json ReceiveStage(Session& session) {
    session.CheckToken();
    const bool video = session.Bool("is_excitation");
    const int64_t passed = session.PassedStages();
    Session::Require(passed >= 1, "No stage has been passed yet");
    // The claim is filed with or without a video, so each passed stage can be received once, even
    // when the amount is zero.
    Session::Require(session.Books().Claim(session.uid, "stage_receive", std::to_string(passed), session.day),
                     Format("The red packet of stage {0} has been received already", passed));
    int64_t money = 0, gold = 0;
    // VerifyStage has already paid the plain part, so a video adds only the difference: plain 300
    // and doubled 600 leave 300 to pay. Without a video or a packet, both amounts stay 0.
    if (const Economy::StagePacket* packet = session.Rules().PacketOf(passed); packet && video) {
        money = packet->doubled - packet->plain;
        gold = packet->gold;
        session.CountVideo();
    }
    session.Pay(Pot::Cash, money, Format("stage {0} red packet", passed));
    session.Pay(Pot::Gold, gold, Format("stage {0} red packet", passed));
    return Success(Json::Object{{"money", ToYuan(money)},
                                {"gloden", gold},
                                {"red_pack_count_show", session.Books().CountClaims(session.uid, "stage_receive")}});
}
