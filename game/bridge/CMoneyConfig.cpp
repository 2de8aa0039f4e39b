/*
 * Selects the withdrawal tiers that hold for the player's eCPM and serves them by key. `InitData`
 * must run before the lookup finds anything, and again when the eCPM changes.
 */
#include "game/bridge/CMoneyConfig.h"

#include "engine/base/Format.h"
#include "game/bridge/EcpmParser.h"
#include "game/core/GameGlobeData.h"

#include <stdexcept>

void CMoneyConfig::InitData() {
    infoDic.clear();
    if (MoneyConfig.empty())
        throw std::invalid_argument("the withdrawal tier table has no rows");
    // The first row decides for the whole table; if it has no condition, conditions on later rows
    // are ignored.
    const bool isFiltered = MoneyConfig.front().ecpm_area.has_value();
    const double ecpm = GameGlobeData::Instance().ecpm._value;
    for (const MoneyInfo& row : MoneyConfig) {
        // A later row without a condition, in a filtered table, holds for no eCPM.
        if (isFiltered && !EcpmParser::Parse(row.ecpm_area.value_or("")).IsMatch(ecpm))
            continue;
        // Rows may share a key if their bands do not overlap: at eCPM 60, "0~50" is skipped and
        // "50~100" is kept.
        if (!infoDic.emplace(row.placement_id, row).second)
            throw std::invalid_argument(
                Format("the withdrawal tier table keeps placement_id {0} twice", row.placement_id));
    }
}

const MoneyInfo& CMoneyConfig::operator[](int placement_id) const {
    const auto found = infoDic.find(placement_id);
    if (found == infoDic.end())
        throw std::out_of_range(Format("no withdrawal tier is kept under placement_id {0}", placement_id));
    // The reference points into `infoDic` and ends with the next `InitData`, which clears the map.
    return found->second;
}
