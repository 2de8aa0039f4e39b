#pragma once

#include "engine/assets/AssetIndex.h"
#include "engine/input/Input.h"
#include "framework/ui/GameUIManager.h"
#include "game/core/backend/GetGameDataControl.h"
#include "game/screens/tasks/RewardScreenLinks.h"
#include "tests/game/core/backend/GameBackendTest.h"

#include <fstream>
#include <sstream>

/// A logged-in player on the sandbox backend, with the UI root, taps through the pointer path and the reward
/// screens' links recorded.
class RewardScreenTest : public GameBackendTest {
protected:
    explicit RewardScreenTest(const std::vector<std::pair<std::string, std::string>>& files = {})
        : GameBackendTest(files) {
        RewardScreenLinks& links = RewardScreenLinks::Get();
        links = {};
        links.PlayAni = [this](int kind, float money, float gold) { shown.push_back({kind, money, gold}); };
        links.OpenUIFlapScreen = [this](const std::string& text) { toasts.push_back(text); };
        GetGameDataControl::CreateInstance();
        GetGameDataControl::Instance().InitData();
        Settle();
        requests.Take();
    }

    ~RewardScreenTest() override { RewardScreenLinks::Get() = {}; }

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

    void Tap(const SceneObject& target) {
        const Vec3 screen = camera.WorldToScreenPoint(target.transform.Position());
        Input::Get().PressPointer(screen);
        RunFrames(1);
        Input::Get().ReleasePointer(screen);
        RunFrames(1);
    }

    void Tap(const SceneObject& view, std::string_view name) { Tap(*view.FindDescendant(name)); }

    /// The player's cash on the backend, in thousandths of a yuan.
    int64_t Cash() const { return backend.Balance(1000001); }

    struct Feedback {
        int kind;
        float money;
        float gold;
        bool operator==(const Feedback&) const = default;
    };

    Ref<SceneObject> root = Assets::Get().Instantiate("framework/UIRoot");
    GameUIManager& manager = GameUIManager::Instance();
    Camera& camera = manager.uiCamera();
    std::vector<Feedback> shown;
    std::vector<std::string> toasts;
};
