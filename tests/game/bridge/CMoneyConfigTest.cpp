/*
 * Tests how InitData turns the rows of a CMoneyConfig into infoDic, which holds one row for each
 * placement. The player's eCPM decides which rows stay, so a test that needs a certain eCPM sets
 * it in GameGlobeData before it calls InitData.
 */
#include "game/bridge/CMoneyConfig.h"

#include "game/core/GameGlobeData.h"
#include "tests/support/EngineTest.h"

namespace {

class CMoneyConfigTest : public EngineTest {
protected:
    static MoneyInfo Row(int money_id, std::optional<std::string> ecpm_area, int placement_id) {
        return {.money_id = money_id, .ecpm_area = std::move(ecpm_area), .placement_id = placement_id};
    }

    /// The money ids kept, in key order.
    static std::vector<int> Kept(const CMoneyConfig& config) {
        std::vector<int> ids;
        ids.reserve(config.infoDic.size());
        for (const auto& [placement, row] : config.infoDic)
            ids.push_back(row.money_id);
        return ids;
    }

    /// The withdrawal page's two bands of the same five tiers.
    static CMoneyConfig WithdrawalTiers() {
        CMoneyConfig config;
        // Both rows of a tier share a placement: tier 3 gives the money ids 3 and 9, both under
        // key 3. The bands do not overlap, so one of the two is dropped and the key stays unique.
        for (int tier = 1; tier <= 5; ++tier) {
            config.MoneyConfig.push_back(Row(tier, "0~49.99", tier));
            config.MoneyConfig.push_back(Row(tier + 6, "50~9999.99", tier));
        }
        return config;
    }
};

} // namespace

TEST_F(CMoneyConfigTest, KeepsTheTiersOfThePlayersBand) {
    struct Case {
        int ecpm;
        std::vector<int> kept;
    };
    const Case cases[] = {
        {0, {1, 2, 3, 4, 5}}, {49, {1, 2, 3, 4, 5}}, {50, {7, 8, 9, 10, 11}}, {9999, {7, 8, 9, 10, 11}}};
    for (const Case& test : cases) {
        GameGlobeData::Instance().ecpm._value = test.ecpm;
        CMoneyConfig config = WithdrawalTiers();
        config.InitData();
        EXPECT_EQ(Kept(config), test.kept) << test.ecpm;
        // The index is the placement, not the money id: key 3 gives money id 3 in the lower band
        // and 9 in the upper.
        EXPECT_EQ(config[3].money_id, test.kept[2]);
    }
}

TEST_F(CMoneyConfigTest, TheFirstRowDecidesWhetherConditionsFilter) {
    CMoneyConfig config;
    // The first row has a condition, so all rows are filtered: ")1" needs at least 1, and the row
    // without a condition is dropped too.
    config.MoneyConfig = {Row(1, "0~10", 1), Row(2, "<1", 2), Row(3, ")1", 3), Row(4, std::nullopt, 4)};
    config.InitData();
    EXPECT_EQ(Kept(config), (std::vector<int>{1, 2})) << "the eCPM that nothing sets is 0";

    // Now the first row has no condition, so nothing is filtered and ")1" stays although the eCPM
    // is 0. Rows kept by the run before do not count as duplicates.
    config.MoneyConfig = {Row(1, std::nullopt, 1), Row(2, ")1", 2)};
    config.InitData();
    EXPECT_EQ(Kept(config), (std::vector<int>{1, 2}));
}

TEST_F(CMoneyConfigTest, ATableWithoutRowsOrWithATierTwiceIsRefused) {
    CMoneyConfig config;
    EXPECT_THROW(config.InitData(), std::invalid_argument);
    // Both bands hold for an eCPM of 0, which leaves two rows for placement 1. Below, "20~30" does
    // not hold, so its row goes before it can clash.
    config.MoneyConfig = {Row(1, "0~10", 1), Row(2, "0-5", 1)};
    EXPECT_THROW(config.InitData(), std::invalid_argument);
    config.MoneyConfig = {Row(1, "0~10", 1), Row(2, "20~30", 1)};
    config.InitData();
    EXPECT_EQ(config[1].money_id, 1);
    EXPECT_THROW(config[2], std::out_of_range);
}
