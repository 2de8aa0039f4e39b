#pragma once

#include "engine/imgui/ImGuiPass.h"

#include <optional>

/// The on-screen debug row at the bottom of the screen: the ad switch, the next level, the eCPM field and its
/// upload, and two buttons that only read the field.
class GMHelper final : public ImGuiPass {
public:
    static constexpr float buttonWidth = 100;
    static constexpr float buttonHeight = 50;

    /// The row's top, recomputed every drawing as the screen height less 50.
    float heig = 1574;
    bool res = true;
    std::string tex = "广告已开启";
    std::string texecpmid = "300";

    COMPONENT_FIELDS(ImGuiPass, heig, res, tex, texecpmid)

    void OnGUI() override;

    /// Flips the ad switch and its label, and tells the game's launcher whether ads are off.
    void ToggleAds();

    /// Uploads the field's eCPM and keeps it in the game's configuration once the backend has it. Text that is
    /// no number is logged and ignored.
    void RefreshEcpm();

    /// Claims the level red packet for the current stage, with or without the ad seen, and shows the reward.
    void RedetDataUpLoding(bool bSeeAd);

    /// Closes the red-packet panel, tracks the gain and plays the reward animation: yuan only without the ad,
    /// yuan and gold ingots with it.
    void UpdateData(float money, bool seen, int golden);

    /// The field read as a number; none, with a warning, when it is none.
    std::optional<double> EcpmNumber() const;

    /// The field read as a whole number; none, with a warning, when it is none.
    std::optional<int> EcpmInteger() const;

protected:
    void Awake() override;
};
