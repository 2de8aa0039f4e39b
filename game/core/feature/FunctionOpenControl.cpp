/*
 * Answers whether features are open from a map of table rows, the player's stage and the eCPM.
 * SetFunctionData has to run first: until then GetFurnctionOpen and GetTaskStage answer false for
 * want of a row.
 */
#include "game/core/feature/FunctionOpenControl.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "game/bridge/AdPlayManger.h"
#include "game/bridge/SdkLocalCacal.h"
#include "game/core/GameDataManager.h"

#include <algorithm>
#include <stdexcept>

void FunctionrData::InitData() {
    throw std::logic_error("FunctionrData has no preparation step");
}

void FunctionOpenControl::SetFunctionData(const FunctionrData& data) {
    // A second table adds only ids not yet known; changed rows for known ids are not taken over.
    for (const FunctionParam& row : data.data.FunctionConfig)
        FunctionrParamDic.try_emplace(row.function_id, row);
}

std::optional<FunctionParam> FunctionOpenControl::GetFunctionOpenInfo(int function_id) const {
    const auto found = FunctionrParamDic.find(function_id);
    if (found == FunctionrParamDic.end())
        return std::nullopt;
    return found->second;
}

bool FunctionOpenControl::GetFurnctionOpen(int function_id) const {
    const auto found = FunctionrParamDic.find(function_id);
    if (found == FunctionrParamDic.end() || found->second.is_unlock == 0)
        return false;
    // The level itself counts as reached: a feature with level 5 opens at stage 5.
    if (GameDataManager::Instance().Userdata.stage_num < found->second.unlock_level)
        return false;
    return GetEcpmAreaStage(found->second.unlock_ecpm_area);
}

std::pair<std::string, std::string> FunctionOpenControl::GetEcpmAreaValue(const std::string& unlock_ecpm_area) {
    // With fewer than two characters `size() - 2` would wrap round to a huge count.
    if (unlock_ecpm_area.size() < 2)
        return {};
    const std::string inner = unlock_ecpm_area.substr(1, unlock_ecpm_area.size() - 2);
    const size_t comma = inner.find(',');
    if (comma == std::string::npos)
        return {inner, ""};
    // "[10,50)" gives "10" and "50". The brackets are dropped unread, so the test stays half-open
    // however they are written.
    return {inner.substr(0, comma), inner.substr(comma + 1)};
}

bool FunctionOpenControl::GetEcpmAreaStage(const std::string& unlock_ecpm_area) {
    if (unlock_ecpm_area.empty())
        return true;
    const auto [low, high] = GetEcpmAreaValue(unlock_ecpm_area);
    const std::optional<double> a = ParseDouble(low);
    const std::optional<double> b = ParseDouble(high);
    if (!a || !b) {
        Log::Error("The eCPM band \"{0}\" cannot be read; it holds for no eCPM", unlock_ecpm_area);
        return false;
    }
    double ecpm = GameDataManager::Instance().mirvoConfig.ecpm;
    // Without any eCPM the value is 0, so a band that starts at 0 still holds.
    if (ecpm <= 0)
        ecpm = std::max(SdkLocalCacal::Instance().GetSdkData().ecpm, 0.0);
    // For "[10,50)" an eCPM of 10 passes and 50 does not.
    return *a <= ecpm && ecpm < *b;
}

bool FunctionOpenControl::GetSurprisedOpenStage() const {
    const int n = AdPlayManger::Instance().GetAdData(601);
    // Without the first test a value of 0 would count as reached at every stage.
    return n > 0 && GameDataManager::Instance().Userdata.stage_num >= n;
}

bool FunctionOpenControl::GetTaskStage() const {
    const auto found = FunctionrParamDic.find(104);
    return found != FunctionrParamDic.end() && found->second.is_switch == 0;
}
