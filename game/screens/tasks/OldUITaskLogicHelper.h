#pragma once

#include "game/screens/tasks/BuyPoint_UITaskPanel.h"
#include "game/screens/tasks/UITaskLogicInterface.h"

/// The level tasks' claim: the reward dialog, then a claim post to the backend, with the ad or plainly.
class OldUITaskLogicHelper final : public UITaskLogicInterface {
public:
    explicit OldUITaskLogicHelper(BuyPoint_UITaskPanel buyPoint) : buyPoint(buyPoint) {}

    void OpenReward(int index, const Row& row) override;
    void RefreshPage(const std::vector<Ref<Image>>& images) override;
    void OnClose() override {}
    UITaskLogicInterface& SetResources(const std::vector<std::shared_ptr<Sprite>>& sprites) override;

    /// The ad's answer: on true the task screen closes and the claim is posted with the ad; its paid reply plays
    /// the server's reward and refreshes the player record.
    static void AdviseCB(bool result, const Row& row);

    /// The plain claim: the task screen closes and the claim is posted without the ad; a paid reply plays the
    /// row's amount and refreshes the player record.
    static void AdviseJumpCB(const Row& row);

    BuyPoint_UITaskPanel buyPoint;
    std::shared_ptr<Sprite> sprite;
};
