#include "engine/device/Device.h"

#include "engine/base/Log.h"

#include <SDL.h>

#include <algorithm>
#include <string>

float Device::BatteryLevel() {
    int percent = -1;
    const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
    if (state == SDL_POWERSTATE_UNKNOWN || state == SDL_POWERSTATE_NO_BATTERY || percent < 0)
        return 1;
    return static_cast<float>(percent) / 100;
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
