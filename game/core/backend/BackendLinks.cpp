/*
 * Nothing is kept between calls: each one asks Assets for the configuration, and a missing asset
 * gives an empty string instead of stopping the caller.
 */
#include "game/core/backend/BackendLinks.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "game/bridge/SdkConfig.h"

std::string BackendLinks::BuiltInProductId() {
    if (const auto config = Assets::Get().LoadBuiltIn<SdkConfig>("SdkConfig"))
        return config->product_id;
    Log::Error("The built-in asset SdkConfig is missing; requests carry no product id");
    return {};
}
