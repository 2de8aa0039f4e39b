#pragma once

#include "game/bridge/SdkSingletonTemplate.h"

/// A manager with no behaviour, kept for the callers that make it.
class ConfigManger final : public SdkSingletonTemplate<ConfigManger> {
private:
    friend SdkPlainSingleton<ConfigManger, SdkSingletonTemplate<ConfigManger>>;
    ConfigManger() = default;
};
