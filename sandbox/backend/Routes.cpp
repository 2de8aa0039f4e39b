/*
 * Holds the fixed table that ties a method and path to a handler and to who may call it, and hands
 * it out through Routes for dispatch. It also has the one handler that serves the rule tables.
 */
#include "sandbox/backend/Routes.h"

namespace {

// Method and path together pick a row, so GET and POST on one path can have different handlers. A
// row that names no access requires a logged-in player, the default in Route, so an endpoint for
// others must say so. Two paths may share a handler, as the two for LevelTasks do.
constexpr Route routes[] = {
    {"POST", "/api/backend/game_config_messages/gain_rules", ServeTable, Access::Anyone},
    // The SDK's login uploads the eCPM before the game's login post, which it also does not wait for.
    {"POST", "/api/v1/wechat_user/update_ecpm", UpdateEcpm, Access::Joining},
    {"POST", "/murn_toka/wechat_user", Login, Access::Joining},
    {"POST", "/murn_toka/wechat_user/update_user_source", UpdateScore},
    {"POST", "/murn_toka/wechat_user/update_user_reward", ClearReward},
    {"POST", "/murn_toka/stages", PlayerStages},
    {"POST", "/murn_toka/stages/verify_stage", VerifyStage},
    {"POST", "/murn_toka/stages/receive", ReceiveStage},
    {"POST", "/murn_toka/auto_withdraw", AutoWithdraw},
    {"POST", "/murn_toka/luck_draw/luck_draw", LuckyDraw},
    {"GET", "/murn_toka/luck_packet", SurpriseState},
    {"POST", "/murn_toka/luck_packet", SurpriseClaim},
    {"GET", "/murn_toka/withdraw_list/v1210_withdraw_list", WithdrawList},
    {"GET", "/murn_toka/daily_box", DailyBoxState},
    {"POST", "/murn_toka/daily_box", DailyBoxDraw},
    {"GET", "/murn_toka/daily_red_packet", DailyRedPacketState},
    {"POST", "/murn_toka/daily_red_packet/receive", DailyRedPacketClaim},
    {"GET", "/murn_toka/daily_red_packet/receive", DailyRedPacketClaimWithoutToken},
    {"GET", "/murn_toka/daily_tasks/task_lists", DailyTasks},
    {"GET", "/murn_toka/level_tasks", LevelTasks},
    {"POST", "/murn_toka/level_tasks", LevelTaskClaim},
    {"POST", "/murn_toka/red_bag", RedBagOffer},
    {"POST", "/murn_toka/red_bag/receive", RedBagClaim},
    {"GET", "/murn_toka/golden", GoldLadder},
    {"POST", "/murn_toka/golden/receive", GoldReturn},
    {"POST", "/api/v1/wechat_user/withdraw_logs", WithdrawLogs},
    {"GET", "/murn_toka/init/bullet_chat_function", BulletChat},
    {"GET", "/elimination/daily_box", DailyBoxPage},
    {"GET", "/elimination/level_tasks", LevelTasks},
    {"POST", "/elimination/daily_tasks/receive", DailyTaskClaim},
    {"POST", "/elimination/tasks/receive", DailyTaskClaim},
};

} // namespace

std::span<const Route> Routes() {
    // The span refers to a constant array with static storage, so it stays valid for the whole run
    // and copies no rows.
    return routes;
}

// Reads only the table name and the shared tables, never the player, since its route is open
// before login.
Json ServeTable(Session& session) {
    return session.state.tables.Reply(session.Text("table_name"));
}
