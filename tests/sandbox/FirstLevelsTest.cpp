/*
 * Checks that the shipped tables and rules let a player reach the features and withdrawals within
 * the first ten stages. One test reads the tables without a login, and the other plays from stage
 * 1 to 10 and withdraws on the way. Both run on the shipped assets, so a change to a table can
 * fail them without any change to the code.
 */
#include "tests/sandbox/BackendFixture.h"

#include <map>
#include <set>

namespace {

// When an id occurs twice, emplace keeps the first row.
std::map<int, Json> RowsById(const Json& rows, const char* key) {
    std::map<int, Json> found;
    for (const Json& row : rows.AsArray())
        found.emplace(row[key].AsInt(), row);
    return found;
}

} // namespace

class FirstLevelsTest : public BackendFixture {
protected:
    Json Table(const char* name) {
        const auto reply = Post("/api/backend/game_config_messages/gain_rules", Json::Object{{"table_name", name}}, 0);
        EXPECT_EQ(reply.httpStatus, 200) << name;
        return reply.body["data"][name];
    }

    // Does nothing if the stage is already reached. A failed clear leaves the function through the
    // ASSERT, without which the loop would never end. The red packet of each stage is claimed as
    // well, since its ingots are needed for the gold withdrawal later.
    void PlayTo(int stage) {
        while (Record()["stage_num"].AsInt() < stage) {
            ASSERT_EQ(PassStage().httpStatus, 200);
            Post("/murn_toka/stages/receive", Json::Object{{"uid", uid},
                                                           {"product_id", 1},
                                                           {"stage_num", 0},
                                                           {"acc_source", 0},
                                                           {"is_excitation", true},
                                                           {"st", Token()}});
        }
    }

    void Withdraws(int64_t withdrawId, const char* type) {
        const auto result = backend.Withdraw(uid, withdrawId, type);
        EXPECT_TRUE(result.settled) << withdrawId << " " << type << ": " << result.message;
    }
};

TEST_F(FirstLevelsTest, TablesOpenEveryStepAndFeatureEarly) {
    const auto steps = RowsById(Table("FreshGuideConfig"), "guide_id");
    const std::map<int, int> stepLevels = {{101, 1}, {102, 1}, {103, 1}, {201, 1}, {301, 2}, {401, 3}, {501, 6}};
    // Presence is asserted first because at() throws for a missing id.
    for (const auto& [id, level] : stepLevels) {
        ASSERT_TRUE(steps.contains(id)) << id;
        EXPECT_EQ(steps.at(id)["unlock_level"].AsInt(), level) << id;
    }
    const auto features = RowsById(Table("FunctionConfig"), "function_id");
    for (int id = 101; id <= 107; ++id) {
        ASSERT_TRUE(features.contains(id)) << id;
        EXPECT_EQ(features.at(id)["is_unlock"].AsInt(), 1) << id;
        EXPECT_LE(features.at(id)["unlock_level"].AsInt(), 10) << id;
    }
    const auto ads = RowsById(Table("ad_config"), "ad_config_id");
    for (int id : {1,   101, 102, 103, 104, 105, 106, 107, 108, 109, 111, 113, 114,
                   201, 202, 203, 301, 302, 303, 304, 305, 306, 308, 309, 310, 311})
        EXPECT_TRUE(ads.contains(id)) << id;
    const auto positions = RowsById(Table("CloudConfig"), "cloud_position");
    for (int position : {101, 102, 103, 104, 106, 107, 108, 109, 110, 113, 201, 301,
                         302, 303, 304, 305, 401, 402, 403, 501, 502, 503, 601}) {
        ASSERT_TRUE(positions.contains(position)) << position;
        EXPECT_GT(positions.at(position)["cloud_interval"].AsInt(), 0) << position;
    }
    EXPECT_LE(positions.at(601)["cloud_interval"].AsInt(), 10);
}

// The order follows the stages: what falls due at 5, 6 and 10 is withdrawn there, and the money
// and ingots come from play alone.
TEST_F(FirstLevelsTest, EveryWithdrawalCanBeReachedByPlaying) {
    LogIn();
    PlayTo(4);
    EXPECT_TRUE(Get("/murn_toka/luck_packet").body["data"]["is_luck"].AsBool());
    PlayTo(5);
    EXPECT_TRUE(Post("/murn_toka/luck_draw/luck_draw", Json::Object{}).body["data"]["state"].AsBool());
    Withdraws(6, "luck_withdraw");

    // The fresh-player tier is met at the tutorial's withdrawal step without a single clear reward.
    PlayTo(6);
    const Json list = Get("/murn_toka/withdraw_list/v1210_withdraw_list").body["data"];
    const Json& first = list["list"].AsArray().front();
    EXPECT_EQ(first["is_noob"].AsInt(), 1);
    EXPECT_GE(Record()["reward"].AsDouble(), first["reward"].AsDouble());
    EXPECT_GE(list["acc_stage_num"].AsInt(), first["level_complete"].AsInt());
    Withdraws(first["money_id"].AsInt(), "read_packet");

    const Json tasks = Get("/murn_toka/level_tasks").body["data"]["list"];
    // Only a task with status 1 can be claimed; the others must answer 409. The claims fill the
    // sum that the next withdrawal pays out.
    for (const Json& task : tasks.AsArray()) {
        const Json claim = Json::Object{{"level_task_id", task["level_task_id"]}};
        EXPECT_EQ(Post("/murn_toka/level_tasks", claim).httpStatus, task["status"].AsInt() == 1 ? 200 : 409);
    }
    Withdraws(Get("/murn_toka/level_tasks").body["data"]["withdraw_id"].AsInt(), "read_packet");

    // Three boxes of type 1 and two of type 2 gather the coins for the chest withdrawal.
    for (int box : {1, 1, 1, 2, 2})
        EXPECT_EQ(Post("/murn_toka/daily_box", Json::Object{{"box_type", box}, {"st", Token()}}).httpStatus, 200);
    Withdraws(Get("/elimination/daily_box").body["data"]["withdraw_id"].AsInt(), "read_packet");

    const Json ladder = Get("/murn_toka/golden").body["data"].AsArray().front();
    Withdraws(ladder["exchange_id"].AsInt(), "golden");
    // The gold withdrawal returns some ingots, which can be collected once.
    EXPECT_GT(Post("/murn_toka/golden/receive", Json::Object{}).body["data"]["golden"].AsInt(), 0);
    EXPECT_EQ(Post("/murn_toka/golden/receive", Json::Object{}).httpStatus, 409);

    PlayTo(10);
    const Json automatic = Post("/murn_toka/auto_withdraw", Json::Object{}).body["data"];
    EXPECT_TRUE(automatic["is_withdraw"].AsBool());
    Withdraws(automatic["id"].AsInt(), "auto_withdraw");
    // Six withdrawals were settled: the lucky draw, the first tier, the level tasks, the chest,
    // the gold and the automatic one.
    EXPECT_EQ(backend.Withdrawals(uid).size(), 6u);
}
