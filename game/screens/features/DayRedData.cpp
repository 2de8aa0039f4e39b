/*
 * Works out what a claim added to the balance.
 */
#include "game/screens/features/DayRedData.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"

#include <cmath>

std::optional<float> DayRedData::Gain(double before) const {
    const std::optional<float> after = data ? ParseFloat(data->reward) : std::nullopt;
    if (!after) {
        Log::Error("The daily red packet's balance '{0}' is not a number", data ? data->reward : "");
        return std::nullopt;
    }
    // Rounding drops the noise of a float balance: "12.3" against 12 gives 0.3, not 0.30000019.
    return static_cast<float>(std::nearbyint((static_cast<double>(*after) - before) * 1000) / 1000);
}
