/*
 * Serves the daily red packets, chests, level tasks, daily tasks, red bags and surprise packets.
 * No counter is kept here: what is left or due is worked out from the ledger's claims, and the
 * state replies and the claim handlers share those helpers. A claim handler first requires that
 * the reward is due, then files the claim and pays into a pot. The claim's key sets how often it
 * can recur: by id for good, by day and number, or by stage.
 */
#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "sandbox/backend/Progress.h"
#include "sandbox/backend/Refusal.h"
#include "sandbox/backend/Routes.h"

namespace {

int64_t DailyRedPacketsLeft(const Session& session) {
    // With a limit of 5 and 2 claims today, 3 are left; more claims than the limit give 0 instead
    // of a negative number.
    return std::max<int64_t>(0, session.Rules().dailyRedPacket.dailyLimit -
                                    session.Books().CountClaims(session.uid, "daily_red_packet", session.day));
}

int64_t BoxesLeft(const Session& session, int64_t boxType) {
    const auto& chest = session.Rules().chest;
    // Anything but 1 gets the advanced limit, so callers must pass 1 or 2; DailyBoxDraw checks
    // this before it asks.
    const int64_t allowed = boxType == 1 ? chest.commonTimes : chest.advancedTimes;
    return std::max<int64_t>(0, allowed -
                                    session.Books().CountClaims(session.uid, Format("box{0}", boxType), session.day));
}

// 0 to do, 1 claimable, 2 claimed.
int64_t LevelTaskStatus(const Session& session, const Economy::LevelTask& task) {
    // The key holds no day, so a level task can be claimed once per player. The claim is looked up
    // first, because the stage condition still holds afterwards.
    if (session.Books().HasClaim(session.uid, "level_task", std::to_string(task.id)))
        return 2;
    // Reaching the stage is enough: a task with rewardStage 10 is claimable while stage 10 is
    // still being played.
    return session.player.stage >= task.rewardStage ? 1 : 0;
}

// Progress is read from what the other handlers file, so a claim kind renamed there must be
// renamed here too.
int64_t DailyTaskProgress(const Session& session, const Economy::DailyTask& task) {
    const auto count = [&](std::string_view kind) {
        return session.Books().CountClaims(session.uid, kind, session.day);
    };
    switch (task.type) {
    case 1:
        return count("login");
    case 2:
        // Both kinds of chest count towards one target: one common and two advanced chests make 3.
        return count("box1") + count("box2");
    case 3:
        return count("daily_red_packet");
    case 4:
        return session.StagesToday();
    // Every type other than 1 to 4 is measured in videos.
    default:
        return session.VideosToday();
    }
}

// 0 to do, 1 claimable, 2 claimed today.
int64_t DailyTaskStatus(const Session& session, const Economy::DailyTask& task) {
    // The day in the key makes the task claimable again on the next day. DailyTaskClaim must build
    // the key in the same way, or a claimed task would still look open.
    if (session.Books().HasClaim(session.uid, "daily_task", session.day + "#" + std::to_string(task.id)))
        return 2;
    return DailyTaskProgress(session, task) >= task.target ? 1 : 0;
}

bool RedBagDue(const Session& session) {
    const auto& bag = session.Rules().redBag;
    // One bag per stage and at most dailyLimit per day, across all stages.
    return session.player.stage >= bag.fromStage &&
           !session.Books().HasClaim(session.uid, "red_bag", std::to_string(session.player.stage)) &&
           session.Books().CountClaims(session.uid, "red_bag", session.day) < bag.dailyLimit;
}

std::string YuanText(int64_t thousandths) {
    return Format("{0}", ToYuan(thousandths));
}

} // namespace

Json DailyRedPacketState(Session& session) {
    return Success(Json::Object{{"remain_times", DailyRedPacketsLeft(session)},
                                {"reward", ToYuan(session.Rules().dailyRedPacket.money)}});
}

Json DailyRedPacketClaim(Session& session) {
    session.CheckToken();
    Session::Require(DailyRedPacketsLeft(session) > 0, "No daily red packet is left today");
    // The number keeps the keys of one day apart: after two claims the next is filed as the day
    // followed by "#3". The check above keeps it within the daily limit.
    const int64_t number = session.Books().CountClaims(session.uid, "daily_red_packet", session.day) + 1;
    session.Books().Claim(session.uid, "daily_red_packet", session.day + "#" + std::to_string(number), session.day);
    session.Pay(Pot::Cash, session.Rules().dailyRedPacket.money, "daily red packet");
    // Each daily packet counts as a watched video, and so also moves the video task.
    session.CountVideo();
    // This "reward" is the whole cash balance after the payment, as text, while
    // DailyRedPacketState gives the amount of one packet.
    return Success(Json::Object{{"reward", YuanText(session.Balance(Pot::Cash))}});
}

// Has its own route for GET on the claim path, so such a call gets a clear 401 and pays nothing.
Json DailyRedPacketClaimWithoutToken(Session&) {
    throw Refusal(401, "A daily red packet is paid only to a POST that carries a request token");
}

Json DailyBoxState(Session& session) {
    // Counted without a day, so one chest of either kind ever opened ends the first-time state for
    // good.
    const bool opened =
        session.Books().CountClaims(session.uid, "box1") + session.Books().CountClaims(session.uid, "box2");
    return Success(Json::Object{{"if_first", opened ? 0 : 1},
                                {"common_times", BoxesLeft(session, 1)},
                                {"advanced_times", BoxesLeft(session, 2)}});
}

Json DailyBoxDraw(Session& session) {
    session.CheckToken();
    const int64_t boxType = session.Int("box_type");
    if (boxType != 1 && boxType != 2)
        throw Refusal(400, "The field \"box_type\" must be 1 or 2");
    Session::Require(BoxesLeft(session, boxType) > 0, "No chest of this kind is left today");
    const std::string kind = Format("box{0}", boxType);
    // Numbered like the daily red packets, but separately for each kind of chest.
    const int64_t number = session.Books().CountClaims(session.uid, kind, session.day) + 1;
    session.Books().Claim(session.uid, kind, session.day + "#" + std::to_string(number), session.day);
    const auto& chest = session.Rules().chest;
    Json::Array prizes;
    // Nothing is drawn at random: every prize in the list of the chosen kind is paid and listed.
    for (const auto& prize : boxType == 1 ? chest.commonPrizes : chest.advancedPrizes) {
        // Type 0 is cash, converted to the ledger's thousandths. Any other type is paid as coins
        // with the fraction cut off, so 12.7 adds 12.
        if (prize.type == 0)
            session.Pay(Pot::Cash, ToThousandths(prize.reward), "daily chest");
        else
            session.Pay(Pot::ChestCoins, static_cast<int64_t>(prize.reward), "daily chest");
        // Lists the amount as the rules give it, before conversion or cutting.
        prizes.push_back(Json::Object{{"reward_type", prize.type}, {"reward", prize.reward}});
    }
    return Success(Json::Object{{"user_reward", YuanText(session.Balance(Pot::Cash))},
                                {"user_box_coin", session.Balance(Pot::ChestCoins)},
                                {"list", std::move(prizes)}});
}

Json DailyBoxPage(Session& session) {
    const auto& chest = session.Rules().chest;
    // The daily counts start afresh with a new day, so the page is given the next midnight as Unix
    // seconds, in text form.
    const DateTime midnight = DateTime::FromUnixTime(session.now).NextMidnight();
    Json reply = Success(Json::Object{{"reward", session.Balance(Pot::ChestCoins)},
                                      {"common_times", BoxesLeft(session, 1)},
                                      {"advanced_times", BoxesLeft(session, 2)},
                                      {"withdraw_id", chest.withdrawId},
                                      {"withdraw_limit", chest.withdrawLimit},
                                      {"withdraw_scale", chest.withdrawScale},
                                      {"user_reward", ToYuan(session.Balance(Pot::Cash))},
                                      {"reset_time", Format("{0}", static_cast<int64_t>(midnight.ToUnixTime()))}});
    // The chest page reads its status under this spelling.
    reply.Set("statue", 200);
    return reply;
}

Json LevelTasks(Session& session) {
    const auto& rules = session.Rules().levelTasks;
    Json::Array list;
    for (const auto& task : rules.tasks)
        list.push_back(Json::Object{{"level_task_id", task.id},
                                    {"reward_level", task.rewardLevel},
                                    {"reward_stage", task.rewardStage},
                                    {"money_counts", task.money},
                                    {"status", LevelTaskStatus(session, task)},
                                    {"is_unlock", 1}});
    // The level reward pot holds thousandths, while the tasks' money is in whole units.
    // LevelTaskClaim multiplies by 1000 and this divides again, so a task of 45 adds 45000 and
    // shows as 45.
    return Success(Json::Object{{"user_level", session.Level()},
                                {"stage_num", session.player.stage},
                                {"withdraw_limit", rules.withdrawLimit},
                                {"withdraw_id", rules.withdrawId},
                                {"reward", session.Balance(Pot::LevelRewards) / 1000},
                                {"list", std::move(list)}});
}

Json LevelTaskClaim(Session& session) {
    const int64_t id = session.Int("level_task_id");
    for (const auto& task : session.Rules().levelTasks.tasks) {
        if (task.id != id)
            continue;
        // Status 1 rules out both a stage not yet reached and a task already claimed.
        Session::Require(LevelTaskStatus(session, task) == 1, Format("The level task {0} is not claimable", id));
        session.Books().Claim(session.uid, "level_task", std::to_string(id), session.day);
        session.Pay(Pot::LevelRewards, task.money * 1000, Format("level task {0}", id));
        session.CountVideo();
        Json reply = Success(Json::Object{{"level_task_id", id}});
        // The id stands at the top level as well as in the payload.
        reply.Set("level_task_id", id);
        return reply;
    }
    // Reached only when no task has the id, as a match either returns or throws inside the loop.
    throw Refusal(409, Format("There is no level task {0}", id));
}

Json DailyTasks(Session& session) {
    Json::Array tasks;
    // The progress shown stops at the target, so 5 videos for a target of 3 read as 3. The money
    // is given both raw, as "task_money", and in yuan.
    for (const auto& task : session.Rules().dailyTasks)
        tasks.push_back(Json::Object{{"id", task.id},
                                     {"task_level", task.level},
                                     {"reward", ToYuan(task.money)},
                                     {"task_type", task.type},
                                     {"task_desc", task.description},
                                     {"task_target", task.target},
                                     {"task_money", task.money},
                                     {"money_counts", ToYuan(task.money)},
                                     {"recieve_status", DailyTaskStatus(session, task)},
                                     {"current_count", std::min(DailyTaskProgress(session, task), task.target)}});
    // These totals are not clamped, unlike each task's "current_count".
    const auto count = [&](std::string_view kind) {
        return session.Books().CountClaims(session.uid, kind, session.day);
    };
    return Success(Json::Object{{"user_login_times", count("login")},
                                {"receive_box_times", count("box1") + count("box2")},
                                {"user_daily_red_packet", count("daily_red_packet")},
                                {"user_daily_stage", session.StagesToday()},
                                {"user_daily_ads", session.VideosToday()},
                                {"is_new_task", false},
                                {"tasks", std::move(tasks)}});
}

Json DailyTaskClaim(Session& session) {
    const int64_t id = session.Int("task_id");
    const bool video = session.Bool("is_ad_reward");
    // The body's uid is optional: a missing one, one that is not a number, or 0 skips the
    // comparison, and the session's uid is used in any case.
    if (const Json* uid = session.body.Find("uid");
        uid && uid->IsNumber() && uid->AsDouble() != 0 && uid->AsDouble() != static_cast<double>(session.uid))
        throw Refusal(401, "The claim's uid differs from the userId header");
    for (const auto& task : session.Rules().dailyTasks) {
        if (task.id != id)
            continue;
        Session::Require(DailyTaskStatus(session, task) == 1, Format("The task {0} is not claimable", id));
        session.Books().Claim(session.uid, "daily_task", session.day + "#" + std::to_string(id), session.day);
        // A video doubles the reward: a task of 300 thousandths pays 600, or 0.6 yuan.
        const int64_t reward = video ? 2 * task.money : task.money;
        session.Pay(Pot::Cash, reward, Format("task {0}", id));
        // Counted after the status check, so the video watched for the doubling cannot help to
        // complete this same task.
        if (video)
            session.CountVideo();
        Json reply = Success(Json::Object{{"reward", ToYuan(reward)},
                                          {"user_reward", ToYuan(session.Balance(Pot::Cash))},
                                          {"is_ad_reward", video},
                                          {"gloden", session.Balance(Pot::Gold)}});
        return reply;
    }
    throw Refusal(409, Format("There is no task {0}", id));
}

// Files no claim, so the offer can be asked for again until RedBagClaim takes it. The payload is a
// bare number, not an object.
Json RedBagOffer(Session& session) {
    Session::Require(RedBagDue(session), Format("No red bag is offered in stage {0}", session.player.stage));
    Json reply = Success(ToYuan(session.Rules().redBag.money));
    return reply;
}

Json RedBagClaim(Session& session) {
    session.CheckToken();
    // Checked anew, because the offer reserves nothing and the day's limit may have been used up
    // since.
    Session::Require(RedBagDue(session), Format("No red bag is due in stage {0}", session.player.stage));
    // Files the stage as key, which RedBagDue looks up, so the next bag needs a new stage.
    session.Books().Claim(session.uid, "red_bag", std::to_string(session.player.stage), session.day);
    const auto& bag = session.Rules().redBag;
    session.Pay(Pot::Cash, bag.money, "red bag");
    session.Pay(Pot::Gold, bag.gold, "red bag");
    // The field is optional, so its presence is tested before it is read; only the text "1" counts
    // as a video.
    if (session.body.Find("user_video") && session.Text("user_video") == "1")
        session.CountVideo();
    return Success(Json::Object{{"user_money", ToYuan(bag.money)}, {"gold_ingot", bag.gold}});
}

// Answers with "is_luck" false when nothing is due, where RedBagOffer refuses.
Json SurpriseState(Session& session) {
    return Success(Json::Object{{"is_luck", SurpriseDue(session)}, {"reward", ToYuan(session.Rules().surprise.money)}});
}

Json SurpriseClaim(Session& session) {
    Session::Require(SurpriseDue(session), "No surprise red packet is due");
    // Must use the kind and stage key that SurpriseDue looks up; otherwise the packet would stay
    // due and could be claimed again in the same stage, up to the daily limit.
    session.Books().Claim(session.uid, "surprise", std::to_string(session.player.stage), session.day);
    const auto& offer = session.Rules().surprise;
    session.Pay(Pot::Cash, offer.money, "surprise red packet");
    session.Pay(Pot::Gold, offer.gold, "surprise red packet");
    session.CountVideo();
    return Success(Json::Object{{"reward", ToYuan(offer.money)}, {"golden", offer.gold}});
}
