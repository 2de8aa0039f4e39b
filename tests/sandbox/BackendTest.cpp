/*
 * Checks the sandbox backend from two sides: requests go through HTTPS as the game sends them,
 * while balances and withdrawals are also asked of the backend object directly. Most tests log a
 * player in, earn money with PassStage or a claim, and then compare the reply with the ledger.
 * Replies give money in whole units and the ledger counts thousandths, so 0.07 in a reply is 70 in
 * Balance. Time moves only when a test advances the fixture's clock, which keeps token ages and
 * daily counts exact.
 */
#include "engine/base/Files.h"
#include "tests/sandbox/BackendFixture.h"

#include <httplib.h>
#include <sys/stat.h>

#include <cmath>
#include <functional>

namespace {

const char* const tablePath = "/api/backend/game_config_messages/gain_rules";
const char* const dailyRedPacket = "/murn_toka/daily_red_packet/receive";

Json TableRequest(const char* name) {
    return Json::Object{{"table_name", name}};
}

// The body's uid is 0 because the player is named by the userId header and the token, and these
// two must agree.
Json DailyClaim(const std::string& token) {
    return Json::Object{{"uid", 0},        {"product_id", 0},        {"stage_num", 0},
                        {"acc_source", 0}, {"is_excitation", false}, {"st", token}};
}

} // namespace

using SandboxBackendTest = BackendFixture;

TEST_F(SandboxBackendTest, ServesTablesBeforeLoginAndThePlayerAfter) {
    const auto table = Post(tablePath, TableRequest("ad_config"), 0);
    ASSERT_EQ(table.httpStatus, 200);
    EXPECT_EQ(table.body["status"].AsInt(), 200);
    EXPECT_EQ(table.body["data"]["ad_config"].AsArray().front()["ad_config_id"].AsInt(), 1);
    // A name that climbs out of the tables folder must be answered like an unknown table.
    EXPECT_EQ(Post(tablePath, TableRequest("../economy"), 0).httpStatus, 404);

    // The same default player is refused before LogIn and served after it, while the tables above
    // needed no login.
    EXPECT_EQ(Post("/murn_toka/stages", Json::Object{}).httpStatus, 401);
    LogIn();
    const Json record = Record();
    EXPECT_EQ(record["uid"].AsInt64(), uid);
    EXPECT_EQ(record["stage_num"].AsInt(), 1);
    EXPECT_EQ(record["reward"].AsDouble(), 0);

    const std::string avatar = backend.AvatarUrl();
    ASSERT_EQ(avatar.find("https://" + backend.Host() + "/"), 0u);
    const auto picture = Get(avatar.substr(avatar.find('/', 8)), 0);
    EXPECT_EQ(picture.httpStatus, 200);
    EXPECT_NE(picture.body.AsString().find("<svg"), std::string::npos);
}

TEST_F(SandboxBackendTest, NamesADamagedTableAndServesTheOthers) {
    // CopyAssets has already restarted the backend when the table is damaged, so the fault has to
    // be noticed while it runs. The file is cut off in the middle of a row and cannot be parsed.
    const std::string copy = CopyAssets();
    WriteFileAtomically(copy + "/sandbox/tables/TextConfig.json", "[{\"text_id\": 1,");
    const auto damaged = Post(tablePath, TableRequest("TextConfig"), 0);
    EXPECT_EQ(damaged.httpStatus, 500);
    EXPECT_NE(damaged.body["message"].AsString().find("TextConfig"), std::string::npos);
    EXPECT_EQ(Post(tablePath, TableRequest("GeneralConfig"), 0).httpStatus, 200);
}

TEST_F(SandboxBackendTest, PaysEachStageOnceHoweverOftenItIsAsked) {
    LogIn();
    // No score has been posted for stage 1 yet, so asking for its reward is a conflict and pays
    // nothing.
    const Json unplayed = Json::Object{{"product_id", 1}, {"stage_num", 1}, {"acc_source", 0}};
    EXPECT_EQ(Post("/murn_toka/stages/verify_stage", unplayed).httpStatus, 409);
    const auto passed = PassStage();
    ASSERT_EQ(passed.httpStatus, 200);
    EXPECT_EQ(passed.body["data"]["actual_reward"].AsDouble(), 0.07);
    EXPECT_EQ(backend.Balance(uid), 70);

    // Stage 1 is over by now and the player stands at stage 2, so the old number is refused and
    // the stage must not move again.
    const Json replay = Json::Object{{"product_id", 1}, {"stage_num", 1}, {"acc_source", 0}};
    EXPECT_EQ(Post("/murn_toka/stages/verify_stage", replay).httpStatus, 409);
    EXPECT_EQ(Record()["stage_num"].AsInt(), 2);

    const auto receive = [&] {
        return Post("/murn_toka/stages/receive", Json::Object{{"uid", uid},
                                                              {"product_id", 1},
                                                              {"stage_num", 2},
                                                              {"acc_source", 0},
                                                              {"is_excitation", true},
                                                              {"st", Token()}});
    };
    // The red packet adds a second 70 to the 70 of the clear, which gives 140. The repeated claim
    // adds neither cash nor ingots.
    EXPECT_EQ(receive().body["data"]["money"].AsDouble(), 0.07);
    EXPECT_EQ(receive().httpStatus, 409);
    EXPECT_EQ(backend.Balance(uid), 140);
    EXPECT_EQ(Record()["gloden"].AsInt(), 20);
}

TEST_F(SandboxBackendTest, RefusesForgedAndStaleTokens) {
    LogIn();
    // The second player is logged in too, so that a token in that name is refused for not matching
    // the header and not for naming an unknown player.
    LogIn(uid + 1);
    // Each entry spoils one thing. The foreign key has the length and alphabet of a real one, and
    // the two wrong times lie an hour to either side of the clock.
    const std::pair<const char*, std::string> forged[] = {
        {"another key", Token(uid, std::nullopt, "0123456789abcdef")},
        {"another player", Token(uid + 1)},
        {"stale", Token(uid, startTime - 3600)},
        {"from the future", Token(uid, startTime + 3600)},
        {"not Base64", "###"},
        {"empty", ""},
    };
    for (const auto& [why, token] : forged) {
        const auto reply = Post(dailyRedPacket, DailyClaim(token));
        EXPECT_EQ(reply.httpStatus, 401) << why;
        EXPECT_EQ(reply.body["status"].AsInt(), 401) << why;
    }
    EXPECT_EQ(backend.Balance(uid), 0);
    // A GET on the claim path carries no token, so it is refused as well.
    EXPECT_EQ(Get(dailyRedPacket).httpStatus, 401);

    // A token 300 seconds old is still taken, whereas EveryRequestThatPaysChecksItsToken has one
    // of 601 seconds refused; the limit lies between the two. The single accepted claim pays 20.
    ASSERT_EQ(Post(dailyRedPacket, DailyClaim(Token(uid, startTime - 300))).httpStatus, 200);
    EXPECT_EQ(backend.Balance(uid), 20);
}

TEST_F(SandboxBackendTest, MalformedRequestsChangeNothing) {
    LogIn();
    // The bodies fail in different ways: no JSON at all, an array in place of an object, a text
    // where a number belongs, a missing field, a missing token and an unknown box type. The last
    // one carries a good token, so that the box type is what gets it refused.
    const std::pair<const char*, std::string> cases[] = {
        {"/murn_toka/stages/verify_stage", "not json"},
        {"/murn_toka/stages/verify_stage", "[1]"},
        {"/murn_toka/stages/verify_stage", R"({"stage_num":"1","acc_source":0})"},
        {"/murn_toka/stages/verify_stage", R"({"acc_source":0})"},
        {"/murn_toka/wechat_user/update_user_source", R"({"source":40})"},
        {"/murn_toka/daily_box", R"({"box_type":7,"st":")" + Token() + "\"}"},
    };
    for (const auto& [path, body] : cases) {
        const auto reply = PostText(path, body);
        EXPECT_EQ(reply.httpStatus, 400) << path << " " << body;
        EXPECT_FALSE(reply.body["message"].AsString().empty());
    }
    // These 100000 spaces are not JSON either, yet the answer is 413 and not 400, so the size is
    // judged ahead of the content.
    EXPECT_EQ(PostText("/murn_toka/wechat_user/update_user_source", std::string(100000, ' ')).httpStatus, 413);
    const auto unknown = Post("/murn_toka/no_such_path", Json::Object{});
    EXPECT_EQ(unknown.httpStatus, 404);
    EXPECT_EQ(unknown.body["status"].AsInt(), 404);

    // None of the refused requests may have left a trace in the stage, the score or the balance.
    const Json record = Record();
    EXPECT_EQ(record["stage_num"].AsInt(), 1);
    EXPECT_EQ(record["current_source"].AsInt(), 0);
    EXPECT_EQ(backend.Balance(uid), 0);
}

TEST_F(SandboxBackendTest, SettlesOnlyWithdrawalsThatAreDue) {
    LogIn();
    const auto early = backend.Withdraw(uid, 1, "read_packet");
    EXPECT_FALSE(early.settled);
    EXPECT_NE(early.message.find("not due"), std::string::npos);
    // Five clears bring 350, enough for the first tier's 300, and take the player to stage 6.
    for (int stage = 1; stage <= 5; ++stage)
        ASSERT_EQ(PassStage().httpStatus, 200);
    EXPECT_EQ(
        Get("/murn_toka/withdraw_list/v1210_withdraw_list").body["data"]["list"].AsArray()[0]["remain_times"].AsInt(),
        1);

    const auto settled = backend.Withdraw(uid, 1, "read_packet");
    ASSERT_TRUE(settled.settled) << settled.message;
    EXPECT_EQ(settled.withdrawal.paid, 300);
    // The three refusals differ: a tier already used, a tier not yet reached, and a type of
    // withdrawal that does not exist. The balance of 50 shows that none of them took money.
    EXPECT_FALSE(backend.Withdraw(uid, 1, "read_packet").settled);
    EXPECT_FALSE(backend.Withdraw(uid, 2, "read_packet").settled);
    EXPECT_FALSE(backend.Withdraw(uid, 1, "cheque").settled);
    EXPECT_EQ(backend.Balance(uid), 350 - 300);

    const auto logs = Post("/api/v1/wechat_user/withdraw_logs", Json::Object{{"uid", "1000001"}});
    // Only the settled withdrawal is logged, although four other attempts were refused. Its amount
    // is a text in whole units, so 300 reads "0.3".
    ASSERT_EQ(logs.body["data"].AsArray().size(), 1u);
    EXPECT_EQ(logs.body["data"].AsArray()[0]["amount"].AsString(), "0.3");
}

// Each transfer field of the lucky wheel pays its own amount, once per draw that is due, and never from the
// balance; a field that is not a transfer pays nothing.
TEST_F(SandboxBackendTest, ALuckyTransferPaysTheFieldItNames) {
    LogIn();
    EXPECT_FALSE(backend.Withdraw(uid, 6, "luck_withdraw").settled) << "no draw is due before stage 5";
    // Four clears bring the player from stage 1 to stage 5, where the first draw falls due.
    for (int stage = 1; stage <= 4; ++stage)
        ASSERT_EQ(PassStage().httpStatus, 200);
    const int64_t balance = backend.Balance(uid);
    // These fields are not transfers. Refusing them must not use up the draw, since field 6 is
    // paid from it next.
    for (const int64_t refused : {0, 1, 2, 7})
        EXPECT_FALSE(backend.Withdraw(uid, refused, "luck_withdraw").settled) << refused;

    const auto fifty = backend.Withdraw(uid, 6, "luck_withdraw");
    ASSERT_TRUE(fifty.settled) << fifty.message;
    // The prize of 50000 is far above what four clears earn, so it could not have come out of the
    // balance.
    EXPECT_EQ(fifty.withdrawal.paid, 50000);
    EXPECT_FALSE(backend.Withdraw(uid, 4, "luck_withdraw").settled) << "the next draw is due at stage 9";
    for (int stage = 5; stage <= 8; ++stage)
        ASSERT_EQ(PassStage().httpStatus, 200);
    // Adding this to `balance` gives the amount held just before the second transfer, so the last
    // check compares the balance across that transfer.
    const int64_t passed = backend.Balance(uid) - balance;
    const auto half = backend.Withdraw(uid, 4, "luck_withdraw");
    ASSERT_TRUE(half.settled) << half.message;
    EXPECT_EQ(half.withdrawal.paid, 500);
    EXPECT_EQ(backend.Balance(uid), balance + passed) << "a prize is not taken from the balance";
}

TEST_F(SandboxBackendTest, KeepsProgressAcrossARestart) {
    LogIn();
    for (int stage = 1; stage <= 5; ++stage)
        ASSERT_EQ(PassStage().httpStatus, 200);
    // The withdrawal is made before the restart so that a spent tier, and not just earned money,
    // has to survive it.
    ASSERT_TRUE(backend.Withdraw(uid, 1, "read_packet").settled);
    const std::string key = backend.TokenKey();

    // A damaged certificate is made again; the key and the ledger are kept.
    WriteFileAtomically(folder / "data/sandbox-server.pem", "damaged");
    Restart();
    // Record, just below, goes over HTTPS with the certificate verified, so it succeeds only if
    // the damaged file was replaced by a usable one. The stage, the balance of 350 - 300 = 50 and
    // the spent tier must all come back from the data folder.
    EXPECT_EQ(backend.TokenKey(), key);
    EXPECT_EQ(Record()["stage_num"].AsInt(), 6);
    EXPECT_EQ(backend.Balance(uid), 5 * 70 - 300);
    EXPECT_EQ(backend.Withdrawals(uid).size(), 1u);
    EXPECT_FALSE(backend.Withdraw(uid, 1, "read_packet").settled);
}

// Ten claims of 20 are allowed in a day. The clock is then set one second before local midnight,
// where nothing is left, and on midnight itself, where all ten are back. The final balance of 220
// is ten claims on the first day and one on the next.
TEST_F(SandboxBackendTest, DailyCountsStartAgainAtLocalMidnight) {
    LogIn();
    for (int claim = 0; claim < 10; ++claim)
        ASSERT_EQ(Post(dailyRedPacket, DailyClaim(Token())).httpStatus, 200);
    EXPECT_EQ(Post(dailyRedPacket, DailyClaim(Token())).httpStatus, 409);
    EXPECT_EQ(Get("/murn_toka/daily_red_packet").body["data"]["remain_times"].AsInt(), 0);

    // The midnight is worked out from the clock in local time, so the test does not depend on the
    // time zone of the machine.
    const double midnight = DateTime::FromUnixTime(clock.Now()).NextMidnight().ToUnixTime();
    clock.Advance(midnight - clock.Now() - 1);
    EXPECT_EQ(Get("/murn_toka/daily_red_packet").body["data"]["remain_times"].AsInt(), 0);
    clock.Advance(1);
    EXPECT_EQ(Get("/murn_toka/daily_red_packet").body["data"]["remain_times"].AsInt(), 10);
    // The token is made anew because it carries the clock's time, which has moved on since the
    // earlier claims.
    EXPECT_EQ(Post(dailyRedPacket, DailyClaim(Token())).httpStatus, 200);
    EXPECT_EQ(backend.Balance(uid), 11 * 20);
}

TEST_F(SandboxBackendTest, PaysClearRewardsUpToTheTilesOfOneBoard) {
    LogIn();
    const auto clear = [&](int tiles) {
        return Post("/murn_toka/wechat_user/update_user_reward",
                    Json::Object{{"star", tiles}, {"st", Token()}, {"encrypt_data", ""}});
    };
    // (2.5 * 10 + 2.5 * 100) / 8 thousandths, rounded down.
    EXPECT_EQ(clear(10).body["data"]["reward"].AsDouble(), 0.034);
    // 54 tiles pay (2.5 * 54 + 2.5 * 2916) / 8 = 928.125, rounded down to 928. Together with the
    // first 10 they make 64 tiles, after which even one more is refused.
    EXPECT_EQ(clear(54).httpStatus, 200);
    EXPECT_EQ(clear(1).httpStatus, 409);
    const int64_t paid = backend.Balance(uid);
    EXPECT_EQ(paid, 34 + 928);

    ASSERT_EQ(PassStage().httpStatus, 200);
    // Passing the stage opens a new board, so tiles count again. Two of them pay (5 + 10) / 8 =
    // 1.875, rounded down to the 1 in the last sum.
    EXPECT_EQ(clear(2).httpStatus, 200);

    // This row is valid JSON but lacks what the reward is worked out from, so the fault shows only
    // when the row is used. The failed clear must pay nothing.
    WriteFileAtomically(CopyAssets() + "/sandbox/tables/ClearRewardConfig.json", R"([{"level_area": 3}])");
    const auto damaged = clear(2);
    EXPECT_EQ(damaged.httpStatus, 500);
    EXPECT_NE(damaged.body["message"].AsString().find("ClearRewardConfig"), std::string::npos);
    EXPECT_EQ(backend.Balance(uid), paid + 70 + 1);
}

// No login is needed, since the fixture's constructor has started the backend and the files exist
// from then on.
TEST_F(SandboxBackendTest, KeepsItsKeysAndLedgerForTheUserAlone) {
    for (const char* name : {"sandbox-token-key", "sandbox-server-key.pem", "sandbox-ledger.sqlite"}) {
        struct stat status {};
        ASSERT_EQ(stat((folder / "data/" + std::string(name)).c_str(), &status), 0) << name;
        // The mask keeps the permission bits and drops the file type that st_mode also holds. 0600
        // lets the owner read and write and gives nobody else access.
        EXPECT_EQ(status.st_mode & 0777, 0600u) << name;
    }
    const std::string key = backend.TokenKey();
    // Sixteen characters are the sixteen bytes of an AES-128 key; the hex digits are used as they
    // are and not decoded.
    EXPECT_EQ(key.size(), 16u);
    EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST_F(SandboxBackendTest, StopsWhileAClientKeepsItsConnection) {
    const std::string host = backend.Host();
    // The test holds a client of its own because Send makes one per request, whose connection ends
    // with it.
    httplib::SSLClient client("127.0.0.1", std::stoi(host.substr(host.find(':') + 1)));
    client.set_ca_cert_path(backend.CaFile());
    client.enable_server_certificate_verification(true);
    client.set_keep_alive(true);
    // The first request opens the connection that then lies idle. Without a reply here there would
    // be nothing for the stop to close.
    ASSERT_TRUE(client.Post(tablePath, R"({"table_name":"TextConfig"})", "application/json"));
    // The stop cuts the idle connection rather than waiting for its keep-alive to run out.
    backend.Stop();
    EXPECT_EQ(log.Count("The sandbox backend has stopped; open connections closed: 1"), 1);
    // The client may try to connect again, but nobody listens any more, so it gets no result.
    EXPECT_FALSE(client.Post(tablePath, R"({"table_name":"TextConfig"})", "application/json"));
    EXPECT_EQ(backend.Host(), "");
}

namespace {

/// A request that pays only when it carries a good token; `body` makes its body around a token.
struct PaidRequest {
    const char* path;
    // A std::function takes both the named claim functions and the lambdas, so they can share one
    // table.
    std::function<Json(const std::string& token)> body;
};

Json RedBagClaim(const std::string& token) {
    return Json::Object{{"uid", "1000001"}, {"product_id", "1"}, {"openid", ""},      {"oaid", ""}, {"nickname", ""},
                        {"headimgurl", ""}, {"stage_num", 0},    {"user_video", "1"}, {"st", token}};
}

// The uid is written out because a free function cannot reach the fixture's protected constant.
// The body therefore fits the default player only.
Json StageClaim(const std::string& token) {
    return Json::Object{{"uid", 1000001},  {"product_id", 1},       {"stage_num", 0},
                        {"acc_source", 0}, {"is_excitation", true}, {"st", token}};
}

} // namespace

TEST_F(SandboxBackendTest, EveryRequestThatPaysChecksItsToken) {
    LogIn();
    LogIn(uid + 1);
    ASSERT_EQ(PassStage().httpStatus, 200);
    ASSERT_EQ(PassStage().httpStatus, 200);
    const PaidRequest requests[] = {
        {"/murn_toka/wechat_user/update_user_source",
         [](const std::string& st) {
             return Json::Object{{"source", 40}, {"st", st}};
         }},
        {"/murn_toka/wechat_user/update_user_reward",
         [](const std::string& st) {
             return Json::Object{{"star", 10}, {"st", st}, {"encrypt_data", ""}};
         }},
        {"/murn_toka/stages/receive", StageClaim},
        {dailyRedPacket, DailyClaim},
        {"/murn_toka/daily_box",
         [](const std::string& st) {
             return Json::Object{{"box_type", 2}, {"st", st}};
         }},
        {"/murn_toka/red_bag/receive", RedBagClaim},
    };
    // The whole record is kept as it was, so that a change in any of its fields by a refused
    // request shows up.
    const Json before = Record();
    // Six requests with three bad tokens each make eighteen refusals: a token of another player,
    // one that is 601 seconds old and one under a foreign key.
    for (const auto& [path, body] : requests)
        for (const std::string& token :
             {Token(uid + 1), Token(uid, startTime - 601), Token(uid, {}, "0123456789abcdef")})
            EXPECT_EQ(Post(path, body(token)).httpStatus, 401) << path;
    EXPECT_EQ(Record().ToString(), before.ToString());
    // The chest coins are reported by this path, so they are checked apart from the record.
    EXPECT_EQ(Get("/elimination/daily_box").body["data"]["reward"].AsInt(), 0);

    // The same bodies with a good token are taken, so only the token made the difference.
    for (const auto& [path, body] : requests)
        EXPECT_EQ(Post(path, body(Token())).httpStatus, 200) << path;
    EXPECT_GT(Record()["reward"].AsDouble(), before["reward"].AsDouble());
}

TEST_F(SandboxBackendTest, AClaimAskedAgainPaysNothing) {
    LogIn();
    // Five stages' red packets bring the ingots of a gold withdrawal, whose returned ingots are a claim too.
    for (int stage = 1; stage <= 5; ++stage) {
        ASSERT_EQ(PassStage().httpStatus, 200);
        ASSERT_EQ(Post("/murn_toka/stages/receive", StageClaim(Token())).httpStatus, 200);
    }
    ASSERT_TRUE(backend.Withdraw(uid, 401, "golden").settled);
    // The loop has claimed the red packets of its five stages. One more clear makes a new one due
    // for the first entry below.
    ASSERT_EQ(PassStage().httpStatus, 200);
    // The tokens are made once and the clock stands still, so a repeated claim carries a token
    // that is still good. It has to fail with 409 for being taken already, not with 401.
    const std::pair<const char*, Json> claims[] = {
        {"/murn_toka/stages/receive", StageClaim(Token())},
        {"/murn_toka/red_bag/receive", RedBagClaim(Token())},
        {"/murn_toka/luck_packet", Json::Object{{"uid", "1000001"}, {"product_id", "1"}}},
        {"/murn_toka/level_tasks", Json::Object{{"level_task_id", 1}}},
        {"/elimination/daily_tasks/receive", Json::Object{{"task_id", 1}, {"is_ad_reward", true}}},
        {"/elimination/tasks/receive",
         Json::Object{{"task_id", 2}, {"is_ad_reward", false}, {"uid", uid}, {"product_id", 1}}},

        {"/murn_toka/golden/receive", Json::Object{{"uid", "1000001"}, {"product_id", "1"}}},
    };
    // Everything that pays: the cash, the ingots, the level-task money and the chest coins.
    const auto holdings = [&] {
        const Json record = Record();
        return std::vector<int64_t>{backend.Balance(uid), record["gloden"].AsInt64(),
                                    Get("/murn_toka/level_tasks").body["data"]["reward"].AsInt64(),
                                    Get("/elimination/daily_box").body["data"]["reward"].AsInt64()};
    };
    // The holdings are read between the two posts, so a second post that is refused but still adds
    // to one of the four amounts is caught.
    for (const auto& [path, body] : claims) {
        const auto first = Post(path, body);
        EXPECT_EQ(first.httpStatus, 200) << path << ": " << first.body.ToString();
        const auto paid = holdings();
        EXPECT_EQ(Post(path, body).httpStatus, 409) << path;
        EXPECT_EQ(holdings(), paid) << path;
    }
    // The older path of the task claims shares their record of what was claimed.
    const Json olderClaim = Json::Object{{"task_id", 1}, {"is_ad_reward", false}, {"uid", uid}, {"product_id", 1}};
    // Task 1 was claimed through the daily path above, with the advertisement's reward. Asking
    // without it must not count as a different claim.
    EXPECT_EQ(Post("/elimination/tasks/receive", olderClaim).httpStatus, 409);
}

TEST_F(SandboxBackendTest, TheBalanceAfterARestartIsWhatWasPaidLessWhatWasWithdrawn) {
    LogIn();
    int64_t paid = 0;
    // Sums up what the replies say was paid. An amount such as 0.034 has no exact double, so the
    // product is rounded to the nearest thousandth; cutting it off could lose one.
    const auto add = [&paid](const Reply& reply, const char* key) {
        EXPECT_EQ(reply.httpStatus, 200) << key;
        paid += std::llround(reply.body["data"][key].AsDouble() * 1000);
    };
    // Each round collects a clear reward, the stage's own reward and its red packet. The tiles
    // grow from 3 to 18, so the clear rewards differ from stage to stage.
    for (int stage = 1; stage <= 6; ++stage) {
        add(Post("/murn_toka/wechat_user/update_user_reward",
                 Json::Object{{"star", 3 * stage}, {"st", Token()}, {"encrypt_data", ""}}),
            "reward");
        add(PassStage(), "actual_reward");
        add(Post("/murn_toka/stages/receive", StageClaim(Token())), "money");
    }
    add(Post("/murn_toka/red_bag/receive", RedBagClaim(Token())), "user_money");
    add(Post("/murn_toka/luck_packet", Json::Object{}), "reward");
    add(Post("/elimination/daily_tasks/receive", Json::Object{{"task_id", 1}, {"is_ad_reward", true}}), "reward");
    const auto box = Post("/murn_toka/daily_box", Json::Object{{"box_type", 2}, {"st", Token()}});
    // The box can hold several prizes, and only those of reward_type 0 are counted as cash here.
    for (const Json& prize : box.body["data"]["list"].AsArray())
        if (prize["reward_type"].AsInt() == 0)
            paid += std::llround(prize["reward"].AsDouble() * 1000);

    const auto withdrawal = backend.Withdraw(uid, 1, "read_packet");
    ASSERT_TRUE(withdrawal.settled) << withdrawal.message;
    Restart();
    // The ledger is read in thousandths and the record in whole units; after the restart both must
    // agree with the sum kept by the test.
    EXPECT_EQ(backend.Balance(uid), paid - withdrawal.withdrawal.paid);
    EXPECT_EQ(std::llround(Record()["reward"].AsDouble() * 1000), paid - withdrawal.withdrawal.paid);
}

TEST_F(SandboxBackendTest, KeepsALogOfItsRequestsOnlyWhenAsked) {
    Post(tablePath, TableRequest("ad_config"), 0);
    EXPECT_TRUE(backend.Requests().empty()) << "a game's backend keeps none, since the log would grow with play";
    backend.KeepRequests();
    // The wish to keep requests must outlast a restart. The one entry found is the request sent
    // after it, and the earlier one is not added later.
    Restart();
    Post(tablePath, TableRequest("ad_config"), 0);
    const std::vector<SandboxRequest> kept = backend.Requests();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].method, "POST");
    EXPECT_EQ(kept[0].path, tablePath);
}
