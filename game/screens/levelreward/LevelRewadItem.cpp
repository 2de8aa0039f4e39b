/*
 * Fills one level task's row and carries its claim from the click to the backend's answer. Init
 * stores the task and draws it; a click then acts on the stored stage, closing the page for 0 and
 * opening the reward pop-up for 1. The pop-up's answer runs through static functions that hold
 * copies of the task id and reward, so a claim does not need its row. They look the page up again
 * at the end.
 */
#include "game/screens/levelreward/LevelRewadItem.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/SdkEventConst.h"
#include "game/bridge/SdkLocalCacal.h"
#include "game/bridge/TaAPIHelper.h"
#include "game/bridge/TouristLoginJsonData.h"
#include "game/core/GameDataManager.h"
#include "game/core/backend/NetTool.h"
#include "game/core/backend/NetToolConst.h"
#include "game/screens/levelreward/LevelTaskData.h"
#include "game/screens/levelreward/RewardLevelsPanel.h"
#include "game/screens/reward/RedpackRewardPanelScreen.h"
#include "game/screens/tools/UITools.h"

REGISTER_COMPONENT(LevelRewadItem);

void LevelRewadItem::Init(int nStage, float nRewad, int Stage_num, int Level, int PlayerStage_num, int Taskid,
                          int nIsUnlock, int curIndex) {
    // The overlay starts shown and UpdateTips hides it for an unlocked task, so a row that is
    // initialised again does not keep its former state.
    obj_Tips->SetActive(true);
    btn_GetRewad->onClick.RemoveListener({this, &LevelRewadItem::RewadStageOnClick});
    btn_GetRewad->onClick.AddListener({this, &LevelRewadItem::RewadStageOnClick});
    btn_GetRewad->SetInteractable(true);
    stage = nStage;
    Rewad = static_cast<int>(nRewad);
    id = Taskid;
    const auto openid = SdkLocalCacal::Instance().GetAnyData<TouristLoginJsonData>(ADHandler::OpenidData);
    UITools::RequireTexture(Weak([this](bool isLoaded, const std::shared_ptr<Texture>& texture) {
                                if (isLoaded && texture)
                                    img_Icon->sprite = Sprite::Of(texture);
                            }),
                            openid.headimgurl);
    Txt_Rewad->text = Txt_Moneny->text = ToText(nRewad) + "元";
    Txt_Tips->text = Format("再过{0}关可领取奖励", Stage_num - PlayerStage_num);
    Txt_Level->text = Format("Lv: {0}", Level);
    Txt_Silder->text = Format("{0}/{1}", PlayerStage_num, Stage_num);
    // A target of 0 counts as reached, which also avoids the division. With 12 of 20 the bar
    // stands at 0.6 and the tip says 8 more stages; with 23 of 20 the text becomes "20/20" and the
    // bar stops at 1.
    float progress = Stage_num != 0 ? static_cast<float>(PlayerStage_num) / static_cast<float>(Stage_num) : 1.f;
    if (progress >= 1) {
        Txt_Silder->text = Format("{0}/{0}", Stage_num);
        Txt_Tips->text = "目标达成可以领取";
        progress = 1;
    }
    slider->SetValueWithoutNotify(progress);
    // Positions count from 0, so 0 to 2 ignore the backend's flag. The page passes the same
    // position on a refresh, and a cell keeps this exemption.
    is_unlock = curIndex < 3 ? 1 : nIsUnlock;
    UpdateTips();
}

void LevelRewadItem::UpdateTips() {
    if (is_unlock == 1)
        obj_Tips->SetActive(false);
    struct Look {
        std::string_view label;
        Color outline;
    };
    // Indexed by stage, so the order must stay to do, claimable, claimed, as in the sprites.
    static constexpr Look looks[] = {{"去完成", Color::FromBytes(29, 160, 0, 128)},
                                     {"领取", Color::FromBytes(182, 110, 2, 128)},
                                     {"已领取", Color::FromBytes(86, 86, 86, 128)}};
    const Ref<Image> image = btn_GetRewad->Object().GetComponent<Image>();
    // Guards the table below: an unknown stage loses its sprite but keeps the label and outline it
    // had.
    if (stage < 0 || stage > 2) {
        if (image)
            image->sprite = nullptr;
        return;
    }
    Txt_btn->text = looks[stage].label;
    if (image)
        image->sprite = stage < static_cast<int>(sprites.size()) ? sprites[stage] : nullptr;
    Txt_btn->outlineColor = looks[stage].outline;
}

void LevelRewadItem::RewadStageOnClick() {
    // Read at click time, so a refreshed row changes its action with the same listener. Stage 2
    // matches neither branch and the click does nothing.
    if (stage == 0) {
        GameUIManager::Instance().CloseUI<RewardLevelsPanel>();
    } else if (stage == 1) {
        auto param = std::make_shared<RedpackRewardPanelPara>(1, 0);
        param->SetAdInfo(105, [id = id, rewad = Rewad](bool isPaid) { ClaimLevelTask(isPaid, id, rewad); })
            .SetBuryPointInfo(static_cast<int>(Reward_PanelType::levelRewardPanel));
        GameUIManager::Instance().OpenUI<RedpackRewardPanelScreen>(std::move(param));
        TaAPIHelper::Track(SdkEventConst::LEVEL_TASK_REWARD_SHOW, {{"level_task_id", id}});
    }
}

void LevelRewadItem::Bury_Post() {
    Bury_Post(id, Rewad);
}

void LevelRewadItem::Bury_Post(int taskId, int reward) {
    // The record is read when the claim is sent. At stage_num 21 the event reports 20 stages
    // passed.
    const PlayerGameData& record = GameDataManager::Instance().Userdata;
    TaAPIHelper::Track(SdkEventConst::LEVEL_TASK_REWARD_CLAIM, {{"user_level", record.level},
                                                                {"user_stage_pass", record.stage_num - 1},
                                                                {"level_task_id", taskId},
                                                                {"task_reward", reward},
                                                                {"user_counts", record.reward}});
}

void LevelRewadItem::ClaimLevelTask(bool isPaid, int taskId, int reward) {
    if (!isPaid)
        return;
    // Tracked before the request, so a claim that the backend then refuses has been tracked too.
    Bury_Post(taskId, reward);
    // The body names only the task; the reward goes no further than the tracking event. A reply
    // without a grant and a failed request both end in OnRefused.
    NetTool::PostAsync<LevelTaskData, LevelTaskClaimData>(
        NetToolConst::LEVELREWARDITEMPOST, LevelTaskData{.level_task_id = taskId},
        [taskId](const LevelTaskClaimData& reply) {
            if (reply.IsGranted())
                OnClaimed();
            else
                OnRefused(taskId, Format("status {0}", reply.status));
        },
        [taskId](const std::string& reason) { OnRefused(taskId, reason); });
}

void LevelRewadItem::OnClaimed() {
    if (const auto page = GameUIManager::Instance().GetUI<RewardLevelsPanel>())
        page->ShowFlyAni();
}

// A refused or lost claim flies no cash; an open page still asks for its data again, so that its rows are the
// backend's.
void LevelRewadItem::OnRefused(int taskId, const std::string& reason) {
    Log::Warning("The claim of level task {0} was refused: {1}", taskId, reason);
    if (const auto page = GameUIManager::Instance().GetUI<RewardLevelsPanel>())
        page->RefreshData();
}
