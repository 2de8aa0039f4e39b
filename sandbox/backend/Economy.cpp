/*
 * Loads the backend's rules from a JSON file into an Economy value and answers small questions
 * about them. Load reads and parses the text, and Read fills each section by key through the small
 * readers above it, converting money to thousandths on the way in. Checks on divisors and
 * intervals throw JsonError during reading, which Load rethrows with the path, so a caller gets
 * either a whole Economy or an exception.
 */
#include "sandbox/backend/Economy.h"

#include "engine/base/Files.h"

#include <cmath>
#include <stdexcept>

namespace {

int64_t Int(const Json& json, std::string_view key) {
    return json[key].AsInt64();
}

// For amounts written in yuan: 0.3 in the file becomes 300. Amounts that must stay as written go
// through Int or AsDouble instead.
int64_t Money(const Json& json, std::string_view key) {
    return ToThousandths(json[key].AsDouble());
}

// Row appears only in the result, so callers name it, while Reader is deduced. Rows keep the order
// of the file, an empty array gives an empty vector, and a throw from the reader abandons the
// whole load.
template <class Row, class Reader>
std::vector<Row> Rows(const Json& json, std::string_view key, Reader&& read) {
    std::vector<Row> rows;
    for (const Json& item : json[key].AsArray())
        rows.push_back(read(item));
    return rows;
}

// The braces fill the struct by position, here and in the readers below. Since most members share
// one integer type, reordering them in the header would mix up values without a compile error.
Economy::Offer ReadOffer(const Json& json) {
    return {Int(json, "from_stage"), Money(json, "reward"), Int(json, "gold"), Int(json, "daily_limit")};
}

// The reward stays as written because its unit depends on the type: yuan for type 0, coins for the
// others. A reward of 0.5 is therefore 0.5 here, not 500.
std::vector<Economy::Prize> ReadPrizes(const Json& json, std::string_view key) {
    return Rows<Economy::Prize>(json, key, [](const Json& row) {
        return Economy::Prize{Int(row, "reward_type"), row["reward"].AsDouble()};
    });
}

Economy::Chest ReadChest(const Json& json) {
    Economy::Chest chest{Int(json, "common_times"),         Int(json, "advanced_times"),
                         ReadPrizes(json, "common_prizes"), ReadPrizes(json, "advanced_prizes"),
                         Int(json, "withdraw_id"),          Int(json, "withdraw_limit"),
                         Int(json, "withdraw_scale")};
    // A scale of zero or less stops the load here, so code that uses a loaded chest can count on a
    // positive one.
    if (chest.withdrawScale <= 0)
        throw JsonError("the chest's withdraw_scale must be above 0");
    return chest;
}

// money_counts is read with Int, not Money, since task money is kept in whole yuan: 5 stays 5 and
// does not become 5000.
Economy::LevelTasks ReadLevelTasks(const Json& json) {
    return {Rows<Economy::LevelTask>(json, "tasks",
                                     [](const Json& row) {
                                         return Economy::LevelTask{Int(row, "level_task_id"), Int(row, "reward_level"),
                                                                   Int(row, "reward_stage"), Int(row, "money_counts")};
                                     }),
            Int(json, "withdraw_id"), Int(json, "withdraw_limit")};
}

// Only the exact value 1 of is_noob sets the flag; any other number leaves it false.
Economy::Tier ReadTier(const Json& row) {
    return {Int(row, "money_id"),
            Money(row, "reward"),
            Int(row, "user_level"),
            Int(row, "login_days"),
            Int(row, "redeem_level_pass"),
            Int(row, "level_complete"),
            Int(row, "times"),
            Int(row, "reward_video_counts"),
            Int(row, "is_noob") == 1};
}

Economy Read(const Json& json) {
    Economy economy;
    economy.targetBase = Int(json["target_source"], "base");
    economy.targetStep = Int(json["target_source"], "per_stage");
    economy.maxScorePerPost = Int(json, "max_score_per_post");
    economy.maxStarsPerStage = Int(json, "max_stars_per_stage");
    // The file's actual_reward fills plain and its reward fills doubled, so the key named reward
    // is the larger offer's, not the plain payment's.
    economy.stagePackets = Rows<Economy::StagePacket>(json, "stage_red_packets", [](const Json& row) {
        return Economy::StagePacket{Int(row, "first_stage"), Int(row, "last_stage"), Money(row, "actual_reward"),
                                    Money(row, "reward"), Int(row, "gold")};
    });
    economy.redBag = ReadOffer(json["red_bag"]);
    economy.surprise = ReadOffer(json["surprise_red_packet"]);
    economy.dailyRedPacket = ReadOffer(json["daily_red_packet"]);
    economy.chest = ReadChest(json["daily_box"]);
    economy.levelTasks = ReadLevelTasks(json["level_tasks"]);
    economy.dailyTasks = Rows<Economy::DailyTask>(json, "daily_tasks", [](const Json& row) {
        return Economy::DailyTask{Int(row, "id"),          Int(row, "task_level"), Int(row, "task_type"),
                                  Int(row, "task_target"), Money(row, "reward"),   row["task_desc"].AsString()};
    });
    economy.tiers = Rows<Economy::Tier>(json, "withdraw_tiers", ReadTier);
    // The key redreem_level is looked up in exactly this spelling, so the rules file has to use
    // the same.
    economy.autoTiers = Rows<Economy::AutoTier>(json["auto_withdraw"], "tiers", [](const Json& row) {
        return Economy::AutoTier{Int(row, "id"), Money(row, "amount"), Int(row, "redreem_level"),
                                 row["ecpm_area"].AsString()};
    });
    economy.autoLimitTime = Int(json["auto_withdraw"], "limit_time");
    const Json& luck = json["lucky_draw"];
    economy.luckyDraw = {Int(luck, "every_stages"), Rows<Economy::LuckyPrize>(luck, "prizes", [](const Json& row) {
                             return Economy::LuckyPrize{Int(row, "withdraw_id"), Money(row, "amount")};
                         })};
    if (economy.luckyDraw.everyStages <= 0)
        throw JsonError("the lucky draw's every_stages must be above 0");
    economy.gold = Rows<Economy::GoldRow>(json["golden"], "ladder", [](const Json& row) {
        Economy::GoldRow gold{Int(row, "level_id"), Int(row, "exchange_id"), Int(row, "gold_exchange"),
                              Int(row, "gold_count_limit"), Int(row, "gold_level_limit")};
        // Checked row by row, so a single bad row rejects the whole file.
        if (gold.goldExchange <= 0)
            throw JsonError("a gold_exchange must be above 0");
        return gold;
    });
    economy.goldReturnShare = json["golden"]["return_share"].AsDouble();
    // Kept as raw JSON; nothing in it is checked at load time.
    economy.bulletChat = json["bullet_chat"];
    return economy;
}

} // namespace

Economy Economy::Load(const std::string& path) {
    const auto text = ReadFile(path);
    if (!text)
        throw std::runtime_error("The sandbox's rules " + path + " cannot be read");
    // Covers both malformed text and the range checks inside Read, so either kind of damage is
    // reported with the path.
    try {
        return Read(Json::Parse(*text));
    } catch (const JsonError& error) {
        throw std::runtime_error("The sandbox's rules " + path + " are damaged: " + error.what());
    }
}

// Both ends of a row's range count, so a row from 3 to 5 covers stages 3, 4 and 5. If rows
// overlap, the earlier one wins. The pointer leads into stagePackets and holds only while that
// vector is unchanged.
const Economy::StagePacket* Economy::PacketOf(int64_t stage) const {
    for (const auto& packet : stagePackets)
        if (stage >= packet.firstStage && stage <= packet.lastStage)
            return &packet;
    return nullptr;
}

// Rounding matters because decimal amounts are rarely exact in binary: 1.005 times 1000 lands just
// below 1005, and cutting it off would lose a thousandth.
int64_t ToThousandths(double yuan) {
    return std::llround(yuan * 1000);
}

// The cast comes before the division; whole-number division would turn 1250 into 1 instead of
// 1.25.
double ToYuan(int64_t thousandths) {
    return static_cast<double>(thousandths) / 1000;
}
