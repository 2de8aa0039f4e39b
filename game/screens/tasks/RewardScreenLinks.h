#pragma once

#include "engine/base/Action.h"
#include "engine/base/Math.h"

#include <functional>
#include <memory>
#include <string>

/// The reward screens' calls into the parts of the game that answer for them: the reward feedback, toasts, the
/// currency bar's fly-in icons, picture downloads, the reward and withdrawal pop-ups and the tutorial. Toasts, icons
/// and pictures go to the shared UI tools from the start; each other part fills its own entries when it starts. An
/// entry left empty does nothing, and the claims are still posted and the player record still refreshed. Main
/// thread only.
class Texture;

struct RewardScreenLinks {
    /// The red-packet-and-gold feedback: kind 0 a red packet with gold, 2 a red packet alone; amounts in yuan.
    Action<int, float, float> PlayAni;

    /// Downloads a picture from an http or https address; the action gets it, and is not called on a failure.
    Action<const std::string&, Action<std::shared_ptr<Texture>>> RequireTexture = DownloadTexture;

    /// A short message over the screens.
    Action<const std::string&> OpenUIFlapScreen = Toast;

    /// Icons fly from the currency bar to a world point: red packets when the flag is set, else gold.
    Action<bool, Vec3> OpenUIAnimation = FlyIcons;

    /// The reward pop-up of a level task, with the ad configuration id; it answers true once its ad has paid.
    Action<int, Action<bool>> OpenLevelRewardPanel;

    /// The reward pop-up of a daily task (id, yuan, ad configuration id); it answers true once its ad has paid.
    Action<int, double, int, Action<bool>> OpenDailyTaskRewardPanel;

    /// The withdrawal-success pop-up with its amount text.
    Action<const std::string&> OpenWithDrawScedPanel;

    /// True while the tutorial's chest step runs.
    std::function<bool()> IsChestGuideStep;

    /// The chest step of the tutorial points at the target; a tap on it runs the action.
    Action<Vec3, Action<>> ShowChestGuide;

    /// Completes the tutorial step of that number.
    Action<int> CompleteGuideStep;

    static void DownloadTexture(const std::string& url, Action<std::shared_ptr<Texture>> done);
    static void Toast(const std::string& text);
    static void FlyIcons(bool isRed, Vec3 target);

    static RewardScreenLinks& Get() {
        static RewardScreenLinks links;
        return links;
    }
};
