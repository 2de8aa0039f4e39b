#pragma once

#include "engine/base/Json.h"

#include <cstdint>
#include <string>
#include <vector>

/// The backend's own rules: what each claim pays and when each withdrawal is due. They live in one JSON file
/// beside the server tables, so that a designer can tune the first minutes of play. Money is read in yuan and
/// kept in whole thousandths of a yuan.
struct Economy {
    struct StagePacket {
        int64_t firstStage = 0, lastStage = 0;
        /// The amount that passing the stage pays, and the offer when a video backs the claim.
        int64_t plain = 0, doubled = 0;
        int64_t gold = 0;
    };
    struct Offer {
        int64_t fromStage = 0;
        int64_t money = 0, gold = 0;
        int64_t dailyLimit = 0;
    };
    struct Prize {
        /// 0 pays money; any other type pays chest coins.
        int64_t type = 0;
        double reward = 0;
    };
    struct Chest {
        int64_t commonTimes = 0, advancedTimes = 0;
        std::vector<Prize> commonPrizes, advancedPrizes;
        int64_t withdrawId = 0, withdrawLimit = 0, withdrawScale = 1;
    };
    struct LevelTask {
        int64_t id = 0, rewardLevel = 0, rewardStage = 0, money = 0;
    };
    struct LevelTasks {
        std::vector<LevelTask> tasks;
        /// The task money is whole yuan, withdrawn all at once from `withdrawLimit` yuan on.
        int64_t withdrawId = 0, withdrawLimit = 0;
    };
    struct DailyTask {
        int64_t id = 0, level = 0, type = 0, target = 0;
        int64_t money = 0;
        std::string description;
    };
    struct Tier {
        int64_t moneyId = 0, reward = 0, userLevel = 0, loginDays = 0, redeemLevelPass = 0, levelComplete = 0;
        int64_t times = 0, videoCounts = 0;
        bool noob = false;
    };
    struct AutoTier {
        int64_t id = 0, amount = 0, redeemLevel = 0;
        std::string ecpmArea;
    };
    /// A transfer on the lucky wheel: the withdrawal id that the game sends for the field drawn, and what it
    /// pays.
    struct LuckyPrize {
        int64_t withdrawId = 0, amount = 0;
    };
    struct LuckyDraw {
        int64_t everyStages = 0;
        std::vector<LuckyPrize> prizes;
    };
    struct GoldRow {
        int64_t levelId = 0, exchangeId = 0, goldExchange = 1, goldCountLimit = 0, goldLevelLimit = 0;
    };

    int64_t targetBase = 0, targetStep = 0;
    int64_t maxScorePerPost = 0, maxStarsPerStage = 0;
    std::vector<StagePacket> stagePackets;
    Offer redBag, surprise;
    Offer dailyRedPacket;
    Chest chest;
    LevelTasks levelTasks;
    std::vector<DailyTask> dailyTasks;
    std::vector<Tier> tiers;
    std::vector<AutoTier> autoTiers;
    int64_t autoLimitTime = 0;
    LuckyDraw luckyDraw;
    std::vector<GoldRow> gold;
    double goldReturnShare = 0;
    Json bulletChat;

    /// Throws `std::runtime_error` naming the file and what is wrong with it.
    static Economy Load(const std::string& path);

    int64_t TargetSource(int64_t stage) const { return targetBase + targetStep * (stage - 1); }

    /// The packet of a stage; none when no row covers it.
    const StagePacket* PacketOf(int64_t stage) const;
};

/// Yuan as whole thousandths, rounded to the nearest.
int64_t ToThousandths(double yuan);
double ToYuan(int64_t thousandths);
