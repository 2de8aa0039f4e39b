/*
 * Turns colours into rich-text hex tags and passes messages on to the engine log as arguments.
 */
#include "game/core/DebugHelper.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace {

int Channel(float value) {
    // Rounds first and clamps after, so 0.5 gives 128 and an overbright 1.2 gives 255 instead of
    // 306.
    return std::clamp(static_cast<int>(std::lround(value * 255)), 0, 255);
}

} // namespace

void DebugHelper::Log(std::string_view message) {
    Log::Info("{0}", message);
}

void DebugHelper::Log(std::string_view message, ::Color color) {
    Log::Info("<color=#{0}>{1}</color>", ToRgbHex(color), message);
}

std::string DebugHelper::ToRgbHex(::Color color) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string hex;
    for (const float value : {color.r, color.g, color.b}) {
        const int channel = Channel(value);
        // 128 splits into 8 and 0, giving "80".
        hex += digits[channel / 16];
        hex += digits[channel % 16];
    }
    return hex;
}
