#pragma once

#include "game/screens/tasks/QuestNetData_UITaskPanel.h"

#include <memory>
#include <vector>

class Image;
class Sprite;

/// How the task screen claims its rows and dresses its title; exchangeable between the level and daily tasks.
class UITaskLogicInterface {
public:
    using Row = std::shared_ptr<QuestNetData_UITaskPanel::LocalNetData::Data>;

    virtual ~UITaskLogicInterface() = default;

    /// Starts the claim of a claimable row; `index` is the row's id.
    virtual void OpenReward(int index, const Row& row) = 0;

    /// Dresses the screen's title images.
    virtual void RefreshPage(const std::vector<Ref<Image>>& images) = 0;

    /// The task screen is closing.
    virtual void OnClose() = 0;

    /// Keeps the strategy's title sprite; returns the strategy so that `RefreshPage` can follow.
    virtual UITaskLogicInterface& SetResources(const std::vector<std::shared_ptr<Sprite>>& sprites) = 0;
};
