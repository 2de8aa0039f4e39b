/*
 * Claims a task row through a reward dialog with two ways out: AdviseCB after the ad, and
 * AdviseJumpCB without it. Both close the task screen, build the body with TaskClaimBody and send
 * it through the shared Post, which handles refusals and refreshes the player data. They are
 * static and receive the row by value in the callbacks, so they need no live strategy object.
 */
#include "game/screens/tasks/OldUITaskLogicHelper.h"

#include "engine/ui/Image.h"
#include "framework/ui/GameUIManager.h"
#include "game/core/backend/GetGameDataControl.h"
#include "game/core/backend/NetTool.h"
#include "game/screens/reward/RedBagGoldAni.h"
#include "game/screens/tasks/TaskClaim.h"
#include "game/screens/tasks/UITaskPanel.h"
#include "game/screens/tasks/UITaskRewardPanel.h"

namespace {

constexpr std::string_view claimPath = "/elimination/tasks/receive";

// Runs `paid` only after IsPaid has held, which means a status of 200 with data present. Callers
// may therefore read reply.data without testing it, as AdviseCB does.
void Post(const PostDailyTaskItem& body, Action<const Res_TaskReward&> paid) {
    NetTool::PostAsync<PostDailyTaskItem, Res_TaskReward>(
        std::string(claimPath), body,
        [paid = std::move(paid)](const Res_TaskReward& reply) {
            Log::Info("---------------------------");
            if (!reply.IsPaid()) {
                Log::Warning("The task claim was not paid: {0}", reply.message);
                return;
            }
            // The reward is played first and the player data is requested after it; an unpaid
            // reply reaches neither.
            paid(reply);
            GetGameDataControl::Instance().UpdatePlayerData();
        },
        nullptr);
}

} // namespace

void OldUITaskLogicHelper::OpenReward(int index, const Row& row) {
    Log::Info("taskID老版厄本--------------{0}", index);
    auto param = std::make_shared<UITaskRewardPanelPara>(index, row->moneyNum);
    param->SetAdInfo(104, [row](bool result) { AdviseCB(result, row); });
    param->SetJumpAdInfo([row] { AdviseJumpCB(row); });
    GameUIManager::Instance().OpenUI<UITaskRewardPanel>(param);
}

void OldUITaskLogicHelper::RefreshPage(const std::vector<Ref<Image>>& images) {
    // Hides the second image, which NewEditorTaskLogicHelper shows, so switching strategies has to
    // call RefreshPage again.
    if (images.size() > 1 && images[1])
        images[1]->Object().SetActive(false);
    if (!images.empty() && images[0])
        images[0]->sprite = sprite;
}

UITaskLogicInterface& OldUITaskLogicHelper::SetResources(const std::vector<std::shared_ptr<Sprite>>& sprites) {
    // Uses the first sprite, or null when the list is empty.
    sprite = sprites.empty() ? nullptr : sprites[0];
    return *this;
}

void OldUITaskLogicHelper::AdviseCB(bool result, const Row& row) {
    if (!result)
        return;
    Log::Info("res:true");
    GameUIManager::Instance().CloseUI<UITaskPanel>();
    // The screen is already closed by now, so a body that cannot be built ends the claim with the
    // warning from TaskClaimBody and no post.
    const std::optional<PostDailyTaskItem> body = TaskClaimBody(row->id, true);
    if (!body)
        return;
    // Plays the amount that the server returned, which may differ from the row's.
    Post(*body, [](const Res_TaskReward& reply) { RedBagGoldAni::Instance().PlayAni(0, reply.data->reward, 0); });
}

void OldUITaskLogicHelper::AdviseJumpCB(const Row& row) {
    Log::Info("res:false");
    const std::optional<PostDailyTaskItem> body = TaskClaimBody(row->id, false);
    GameUIManager::Instance().CloseUI<UITaskPanel>();
    if (!body)
        return;
    // Takes the amount from the row; the reply only confirms the payment and its own reward is
    // ignored.
    Post(*body, [money = static_cast<float>(row->moneyNum)](const Res_TaskReward&) {
        RedBagGoldAni::Instance().PlayAni(2, money, 0);
    });
}
