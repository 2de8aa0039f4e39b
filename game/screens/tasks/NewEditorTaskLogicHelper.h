#pragma once

#include "game/screens/tasks/BuyPoint_UITaskPanel.h"
#include "game/screens/tasks/UITaskLogicInterface.h"

/// The daily tasks' claim: the daily-task reward pop-up, whose paid ad posts the claim.
class NewEditorTaskLogicHelper final : public UITaskLogicInterface {
public:
    explicit NewEditorTaskLogicHelper(BuyPoint_UITaskPanel buyPoint) : buyPoint(buyPoint) {}

    void OpenReward(int index, const Row& row) override;
    void RefreshPage(const std::vector<Ref<Image>>& images) override;
    void OnClose() override {}
    UITaskLogicInterface& SetResources(const std::vector<std::shared_ptr<Sprite>>& sprites) override;

    /// The pop-up's answer: on true the task screen closes and the claim is posted; a paid reply plays the row's
    /// amount and refreshes the player record.
    void AdviseCB(bool result, const Row& row);

    BuyPoint_UITaskPanel buyPoint;
    std::shared_ptr<Sprite> sprite;
};
