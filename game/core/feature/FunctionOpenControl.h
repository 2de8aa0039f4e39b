#pragma once

#include "game/bridge/SdkSingletonTemplate.h"
#include "game/core/feature/FunctionParam.h"

#include <map>
#include <optional>
#include <utility>

/// Which game features are open now, by the rows of the server table "FunctionConfig", the player's stage and
/// eCPM. Each answer is worked out at the call; nothing is cached. Main thread only.
class FunctionOpenControl final : public SdkSingletonTemplate<FunctionOpenControl> {
public:
    /// The rows by feature id.
    std::map<int, FunctionParam> FunctionrParamDic;

    /// Adds every row by its id; a row whose id is already there is skipped, so the first one wins.
    void SetFunctionData(const FunctionrData& data);

    /// The feature's row; none when the table has no row for it.
    std::optional<FunctionParam> GetFunctionOpenInfo(int function_id) const;

    /// Open when the feature has a row, is unlocked, the player's stage has reached its level and the eCPM
    /// lies in its band.
    bool GetFurnctionOpen(int function_id) const;

    bool GetLevelRewardStage() const { return GetFurnctionOpen(101); }
    bool GetDayRedStage() const { return GetFurnctionOpen(102); }
    bool GetDayBoxStage() const { return GetFurnctionOpen(103); }
    bool GetDayTaskStage() const { return GetFurnctionOpen(104); }
    bool GetAutoDrawStage() const { return GetFurnctionOpen(105); }
    bool GetGoldStage() const { return GetFurnctionOpen(106); }
    bool GetLevelRedStage() const { return GetFurnctionOpen(107); }

    /// The half-open band test a <= eCPM < b of a band written like "[a,b)"; an empty band always holds, and a
    /// band that cannot be read holds for no eCPM, with an error line. The eCPM is the product configuration's
    /// when above 0, else the SDK's cached one, taken as 0 when not above 0.
    static bool GetEcpmAreaStage(const std::string& unlock_ecpm_area);

    /// The two bound texts of a band: the text between its first and last character, split at the comma.
    static std::pair<std::string, std::string> GetEcpmAreaValue(const std::string& unlock_ecpm_area);

    /// True when the ad position 601's cloud value n is above 0 and the player's stage has reached n.
    bool GetSurprisedOpenStage() const;

    /// True when the daily tasks' row has `is_switch` 0.
    bool GetTaskStage() const;

private:
    friend SdkPlainSingleton<FunctionOpenControl, SdkSingletonTemplate<FunctionOpenControl>>;
    FunctionOpenControl() = default;
};
