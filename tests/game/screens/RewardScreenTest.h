#pragma once

#include "engine/assets/AssetIndex.h"
#include "engine/input/Input.h"
#include "framework/ui/GameUIManager.h"
#include "game/core/backend/GetGameDataControl.h"
#include "game/screens/currency/CurrencyPanelScreen.h"
#include "game/screens/reward/RedBagGoldAni.h"
#include "tests/framework/ui/ScreenTest.h"
#include "tests/game/core/backend/GameBackendTest.h"

#include <fstream>
#include <sstream>

/// A logged-in player on the sandbox backend, with the UI root and the currency bar open, and taps through the
/// pointer path.
class RewardScreenTest : public ScreenTest<GameBackendTest> {
protected:
    explicit RewardScreenTest(const std::vector<std::pair<std::string, std::string>>& files = {}) : ScreenTest(files) {
        GetGameDataControl::CreateInstance();
        GetGameDataControl::Instance().InitData();
        manager.OpenUI<CurrencyPanelScreen>();
        Settle();
        requests.Take();
    }

    /// The shipped backend rules with one text replaced.
    static std::pair<std::string, std::string> EconomyWith(std::string_view from, std::string_view to) {
        std::ifstream file(InstalledAssetFolders().front() + "/sandbox/economy.json");
        std::stringstream text;
        text << file.rdbuf();
        std::string rules = text.str();
        const size_t at = rules.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            rules.replace(at, from.size(), to);
        return {"economy.json", rules};
    }

    /// The player's cash on the backend, in thousandths of a yuan.
    int64_t Cash() const { return backend.Balance(1000001); }

    /// The red-packet icons flying from the currency bar.
    int FlyingRed() const {
        int count = 0;
        if (const auto bar = manager.GetUI<CurrencyPanelScreen>())
            for (const auto& child : bar->View<CurrencyPanelCtrl>()->Object().Children())
                count += child->name == "img_Red" && child->ActiveSelf();
        return count;
    }

    /// The text of the reward feedback's tip while it shows, else empty.
    static std::string Tip() {
        const RedBagGoldAni& feedback = RedBagGoldAni::Instance();
        return feedback.obj_Tips && feedback.obj_Tips->ActiveInHierarchy() ? feedback.Moneny->text : "";
    }
};
