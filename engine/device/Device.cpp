#include "engine/device/Device.h"

#include "engine/base/Log.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>

namespace {

/// The system reads the battery from a folder of files, which costs more than a frame may spend on it, and the
/// level moves slowly: one reading serves this long.
constexpr auto batteryReadingLife = std::chrono::seconds(5);

float ReadBatteryLevel() {
    int percent = -1;
    const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
    if (state == SDL_POWERSTATE_UNKNOWN || state == SDL_POWERSTATE_NO_BATTERY || percent < 0)
        return 1;
    return static_cast<float>(percent) / 100;
}

} // namespace

float Device::BatteryLevel() {
    static std::mutex mutex;
    static std::optional<std::chrono::steady_clock::time_point> readAt;
    static float level = 1;
    const std::lock_guard lock(mutex);
    const auto now = std::chrono::steady_clock::now();
    if (!readAt || now - *readAt >= batteryReadingLife) {
        level = ReadBatteryLevel();
        readAt = now;
    }
    return level;
}

bool Device::IsWebAddress(std::string_view address) {
    const auto isScheme = [&](std::string_view scheme) {
        return address.size() > scheme.size() && address.substr(0, scheme.size()) == scheme;
    };
    if (!isScheme("http://") && !isScheme("https://"))
        return false;
    return std::ranges::none_of(
        address, [](char character) { return static_cast<unsigned char>(character) <= ' ' || character == '\x7f'; });
}

bool Device::OpenLink(std::string_view address) {
    if (!IsWebAddress(address)) {
        if (!address.empty())
            Log::Warning("Not opening \"{0}\": only http and https addresses open", address);
        return false;
    }
    // The engine is stepped without a window for tests and the driver: nothing may leave the process then.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        Log::Info("Would open {0}", address);
        return true;
    }
    if (SDL_OpenURL(std::string(address).c_str()) != 0) {
        Log::Warning("Cannot open {0}: {1}", address, SDL_GetError());
        return false;
    }
    return true;
}
