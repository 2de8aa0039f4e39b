#pragma once

#include "framework/ui/ScreenBase.h"
#include "game/core/backend/AutoData.h"
#include "game/screens/hub/MainPanelCtrl.h"

/// The screen around the board during play: level, score and target, the gold and money of the player record,
/// the avatar, the progress towards the next withdrawal, and the entries to settings, tasks and the withdrawal
/// draw. It opens once per run, with the effect layer, and its listeners stay for the process.
class MainPanelScreen final : public ScreenBase {
public:
    explicit MainPanelScreen(std::shared_ptr<ScreenParameter> param) : ScreenBase("MainPanel", std::move(param)) {}

    /// After each player-record refresh: scores, level tips, feature entries and the withdrawal progress.
    void UpdateData();
    void UpdateScore();
    void UpdateLevelTips();

    /// Shows the task entry exactly when daily tasks are open.
    void CheckFunctionOpen();

    /// The progress bar at `cur` of `target` (0 for a target of 0) and the draw button's state.
    void UpdateWithdrawTips(bool bDraw, int CurStage_Num, int TargetStage_Num);

    /// Highlights the task button, or stops its highlight.
    void UpdateTaskStage(bool bIsPlay);
    void FingerAni(bool bPlay);

    /// The levels-to-withdrawal tip; ignored while one runs.
    void PlayTips();

    /// The local withdrawal distance for a balance of `va` yuan.
    void ShowWithDrawTips(double va);

    /// The local stage captions for stage `levele`.
    void PageRefresh(int levele);
    void StageStart();
    void GameTween();
    void BullectCommentToggle(bool sre);

    /// Shows the player's avatar once it has downloaded; a failure leaves the old one.
    void UpdateWechatImage();
    void WithdrawClick();
    void TaskRedPointSwich();

    /// A copy of "Item/" + `name` under `parent` at anchored `pos`, its child text `Txt`; 1 s later it rises to
    /// local y 1 while its text fades, both in 0.7 s, and is released.
    static void PlayTipsAni(Vec2 pos, Ref<SceneObject> parent, const std::string& Txt, const std::string& name);

    /// The local withdrawal thresholds in yuan, lowest first.
    static constexpr std::array<double, 5> withdrawThresholds{0.3, 888, 1288, 1688, 1888};

protected:
    void OnLoadSuccessed() override;
    void OnInit() override;
    void OnClickMask() override {}

private:
    void OnSetting();
    void OnTask();
    void OnAutoData(const AutoData& reply);
    void ShowAvatar(bool isLoaded, const std::shared_ptr<Texture>& picture);
    static void PlayAnimation(const Button& button, bool isPlay);

    Ref<MainPanelCtrl> mCtrl;
};
