/*
 * Shows the progress to the next withdrawal and turns its button into a claim when one is due.
 * UpdateLevelData picks the flag and the stage count, SetWithdrawItemInfo draws them, and
 * ButtonEvent reads the flags afresh at the tap.
 */
#include "game/screens/widgets/GameLevelTool.h"

#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/WithdrawControl.h"
#include "game/core/GameDataManager.h"
#include "game/core/feature/FunctionOpenControl.h"

#include <algorithm>

REGISTER_COMPONENT(GameLevelTool);

void GameLevelTool::Awake() {
    Withdraw_btn->onClick.AddListener({this, &GameLevelTool::ButtonEvent});
}

void GameLevelTool::UpdateLevelData() {
    const GameDataManager& data = GameDataManager::Instance();
    const PlayerGameData& user = data.Userdata;
    // The open function selects both the flag and the way of counting. At stage 4 with the next
    // target at 10, open gives 4 of 10 and 6 levels left; closed leaves out the current stage,
    // giving 3 of 10 and 7 left.
    if (FunctionOpenControl::Instance().GetFurnctionOpen(105))
        SetWithdrawItemInfo(data.functionStage.bAutoDraw, user.stage_num, user.NextStage_num);
    else
        SetWithdrawItemInfo(data.functionStage.bLotteryDraw, user.stage_num - 1, user.NextStage_num);
}

void GameLevelTool::SetWithdrawItemInfo(bool bDraw, int CurStage_Num, int TargetStage_Num) {
    if (bDraw) {
        SetButton("UI/btn/btnGet", "领取");
        LevelTips_txt->text = documentConfig[1];
        slider->SetValue(1);
        return;
    }
    SetButton("UI/btn/btn_Go", "去赚钱");
    // The casts keep the fraction: 3 of 10 gives 0.3, where integer division would give 0. The
    // check on the target also avoids dividing by zero.
    slider->SetValue(TargetStage_Num > 0 ? static_cast<float>(CurStage_Num) / static_cast<float>(TargetStage_Num) : 0);
    // A target behind the current stage leaves no levels to play, not a negative number of them.
    LevelTips_txt->text = Format(documentConfig[0], std::max(TargetStage_Num - CurStage_Num, 0));
}

void GameLevelTool::SetButton(std::string_view sprite, std::string_view label) {
    // The image and the label are each optional; a button without one keeps the rest working.
    if (const Ref<Image> image = Withdraw_btn->Object().GetComponent<Image>())
        image->sprite = Assets::Get().LoadBuiltIn<Sprite>(sprite);
    if (const Ref<Text> text = Withdraw_btn->Object().GetComponentInChildren<Text>())
        text->text = label;
}

void GameLevelTool::ButtonEvent() {
    const FunctionStage& flags = GameDataManager::Instance().functionStage;
    // The automatic withdrawal takes precedence when both flags are set, and leaves the task panel
    // open.
    if (flags.bAutoDraw) {
        WithdrawControl::Instance().AutoWithdraw({});
        return;
    }
    GameUIManager& ui = GameUIManager::Instance();
    // The task panel closes even when no lottery withdrawal is due; the tap then does nothing
    // more.
    ui.CloseUI("UITaskPanel");
    if (flags.bLotteryDraw)
        ui.OpenCSUI("WithDrawPanelScreen");
}
