#pragma once

#include "engine/base/Action.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <optional>
#include <string>

/// The backend client's and the game data's calls into the parts of the game that answer for them: the SDK's
/// start-up object, the withdrawal control, the ads, the game manager and the screens. Each of those parts fills
/// its own entries when it starts. An entry left empty does nothing or gives nothing, and the requests still go
/// out. Main thread only.
struct BackendLinks {
    /// The product id of the SDK's configuration asset, for the "productId" header and the request bodies. It
    /// reads the built-in asset "SdkConfig" until the SDK's start-up object gives the one it loaded.
    std::function<std::string()> GetProductId = BuiltInProductId;

    /// The channel that the SDK reported, when it has reported one.
    std::function<std::optional<std::string>()> GetChanel;

    /// The game manager's dialog, whose buttons restart the start-up from the SDK login.
    Action<const std::string&> ShowBreakOffPanel;

    /// Starts the withdrawal countdown with the server's remaining seconds and no actions.
    Action<float> SetTimerTime;

    /// Refreshes the hub's score texts.
    Action<> UpdateScore;

    /// The cloud value of an ad position; 0 when it has none.
    std::function<int(int)> GetAdData;

    /// The object whose transform is the landing point of flying red packets on the open currency bar.
    std::function<Ref<SceneObject>()> GetRedPackPos;

    /// The product id of the built-in asset "SdkConfig"; empty, with an error line, when it is missing.
    static std::string BuiltInProductId();

    static BackendLinks& Get() {
        static BackendLinks links;
        return links;
    }
};
