/*
 * Claims a task row through a reward pop-up. OpenReward gives the pop-up a callback that leads to
 * AdviseCB, which closes the task screen, posts the claim and, once the reply is paid, plays the
 * amount and refreshes the player data. For the title, SetResources has to run before RefreshPage,
 * which only applies the stored sprite.
 */
#include "game/screens/tasks/NewEditorTaskLogicHelper.h"

#include "engine/ui/Image.h"
#include "framework/ui/GameUIManager.h"
#include "game/core/backend/GetGameDataControl.h"
#include "game/core/backend/NetTool.h"
#include "game/screens/reward/RedBagGoldAni.h"
#include "game/screens/reward/RedpackRewardPanelScreen.h"
#include "game/screens/tasks/TaskRecords.h"
#include "game/screens/tasks/UITaskPanel.h"

void NewEditorTaskLogicHelper::OpenReward(int index, const Row& row) {
    Log::Info("taskID新厄本--------------{0}", index);
    auto param = std::make_shared<RedpackRewardPanelPara>(index, row->moneyNum);
    param
        ->SetAdInfo(104,
                    [buyPoint = buyPoint, row](bool result) mutable {
                        NewEditorTaskLogicHelper helper(buyPoint);
                        helper.AdviseCB(result, row);
                    })
        .SetBuryPointInfo(static_cast<int>(Reward_PanelType::dailyTaskPanel));
    GameUIManager::Instance().OpenUI<RedpackRewardPanelScreen>(std::move(param));
}

void NewEditorTaskLogicHelper::RefreshPage(const std::vector<Ref<Image>>& images) {
    // The second image is switched on here and off by OldUITaskLogicHelper; missing or null
    // entries are skipped.
    if (images.size() > 1 && images[1])
        images[1]->Object().SetActive(true);
    if (!images.empty() && images[0])
        images[0]->sprite = sprite;
}

UITaskLogicInterface& NewEditorTaskLogicHelper::SetResources(const std::vector<std::shared_ptr<Sprite>>& sprites) {
    // This strategy uses the second sprite; with fewer than two it stores null, which RefreshPage
    // then assigns to the title image.
    sprite = sprites.size() > 1 ? sprites[1] : nullptr;
    return *this;
}

void NewEditorTaskLogicHelper::AdviseCB(bool result, const Row& row) {
    if (!result)
        return;
    buyPoint.daily_task_click(row->id, row->moneyNum);
    GameUIManager::Instance().CloseUI<UITaskPanel>();
    NetTool::PostAsync<PostDailyTaskItem, Res_TaskReward>(
        "/elimination/daily_tasks/receive", PostDailyTaskItem{.task_id = row->id, .is_ad_reward = true},
        [money = static_cast<float>(row->moneyNum)](const Res_TaskReward& reply) {
            if (!reply.IsPaid())
                return;
            RedBagGoldAni::Instance().PlayAni(0, money, 0);
            GetGameDataControl::Instance().UpdatePlayerData();
        },
        nullptr);
}
