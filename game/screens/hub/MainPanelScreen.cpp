/*
 * Keeps the in-play hub's texts, progress bar and buttons in step with the player's data. Loading
 * binds the view, subscribes the refresh methods to the game's events and draws the first state;
 * each initialisation requests the avatar and renews the listener for the auto-withdrawal reply.
 * PageRefresh draws the progress from the local stage and UpdateData from the user record. Both
 * write Txt_Level and the slider, so the later call decides what is seen. The timed captions and
 * tips are hidden or released by scheduler and tween callbacks.
 */
#include "game/screens/hub/MainPanelScreen.h"

#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "framework/core/EventManager.h"
#include "framework/core/Scheduler.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/SdkEventConst.h"
#include "game/bridge/SdkLocalCacal.h"
#include "game/bridge/SdkUserConst.h"
#include "game/bridge/TaAPIHelper.h"
#include "game/bridge/TouristLoginJsonData.h"
#include "game/core/EventManager.h"
#include "game/core/EventManagerEx.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameGlobeData.h"
#include "game/core/StringTools.h"
#include "game/core/feature/FunctionOpenControl.h"
#include "game/screens/hub/UIEffectPanel.h"
#include "game/screens/tools/UITools.h"

#include <algorithm>

REGISTER_COMPONENT(MainPanelCtrl);
REGISTER_SCREEN(MainPanelScreen);

namespace {

constexpr std::string_view canDraw = "<color=\"#F92E2C\">      可提现</color>";

/// `part` of `whole`; 0 when there is no whole, so that a bar never shows an undefined fill.
float Fraction(double part, double whole) {
    return whole == 0 ? 0.0f : static_cast<float>(part / whole);
}

/// The levels passed as the bar shows them. Late in play the backend's next withdrawal level can fall behind the
/// stage reached, and before the first record the stage is 0; the bar then reads full or empty, never past its ends.
int ShownStage(int cur, int target) {
    // std::clamp needs a lower end that is not above the upper one, hence the test of the target.
    // A stage of 12 with target 10 shows 10; without a positive target only negative stages are
    // raised to 0.
    return target > 0 ? std::clamp(cur, 0, target) : std::max(cur, 0);
}

} // namespace

void MainPanelScreen::OnLoadSuccessed() {
    // The view comes first, since the first refresh at the end of this method already writes to
    // it.
    mCtrl = View<MainPanelCtrl>();
    Game::EventManager::OnLoadWechatImage.AddEventListener({this, &MainPanelScreen::UpdateWechatImage});
    EventManagerEx::OnCurrencyDataChanged.AddEventListener({this, &MainPanelScreen::ShowWithDrawTips});
    EventManagerEx::OnStageDataChanged.AddEventListener({this, &MainPanelScreen::PageRefresh});
    EventManagerEx::OnGameNextStage.AddEventListener({this, &MainPanelScreen::StageStart});
    GameUIManager::Instance().OpenUI<UIEffectPanel>();
    mCtrl->bullectCommentToggle->onValueChanged.AddListener({this, &MainPanelScreen::BullectCommentToggle});
    mCtrl->btn_Setting->onClick.AddListener({this, &MainPanelScreen::OnSetting});
    mCtrl->btn_Red->onClick.AddListener({this, &MainPanelScreen::WithdrawClick});
    mCtrl->btn_Task->onClick.AddListener({this, &MainPanelScreen::OnTask});
    Game::EventManager::OnStartAni.AddEventListener({this, &MainPanelScreen::GameTween});
    // The listeners only react to later events, so the current stage is drawn by hand once.
    PageRefresh(GameGlobeData::Instance().playerStage._value);
    StageStart();
    TaskRedPointSwich();
}

void MainPanelScreen::OnInit() {
    UpdateWechatImage();
    // Each restart opens the hub again, which initialises it again; its reply listener is kept once.
    const Action<const AutoData&> onAutoData{this, &MainPanelScreen::OnAutoData};
    EventManager::UnRegSprotoEvent<AutoData>(onAutoData);
    EventManager::RegSprotoEvent<AutoData>(onAutoData);
}

void MainPanelScreen::OnAutoData(const AutoData& reply) {
    // The finger needs all three: data in the reply, at least one remaining time and the auto-draw
    // flag. The data is tested first because the count is read through it.
    FingerAni(reply.data && reply.data->remain_times > 0 && GameDataManager::Instance().functionStage.bAutoDraw);
}

void MainPanelScreen::OnSetting() {
    TaAPIHelper::Track(SdkEventConst::USER_PANEL_SHOW, {{SdkUserConst::PANEL_SHOW, 1}});
    GameUIManager::Instance().OpenCSUI("SettingPanelScreen");
}

void MainPanelScreen::OnTask() {
    GameUIManager::Instance().OpenCSUI("UITaskPanel");
}

void MainPanelScreen::WithdrawClick() {
    GameUIManager::Instance().OpenCSUI("LotteryPanelScreen");
}

void MainPanelScreen::UpdateData() {
    UpdateScore();
    UpdateLevelTips();
    CheckFunctionOpen();
    const PlayerGameData& user = GameDataManager::Instance().Userdata;
    const FunctionStage& flags = GameDataManager::Instance().functionStage;
    // With auto draw the stage number itself is the progress; otherwise the levels passed count,
    // one less. Stage 6 with next stage 10 thus gives 6/10 or 5/10. A claimable lottery draw is
    // measured against the award stage instead of the next one.
    if (FunctionOpenControl::Instance().GetAutoDrawStage())
        UpdateWithdrawTips(flags.bAutoDraw, user.stage_num, user.NextStage_num);
    else
        UpdateWithdrawTips(flags.bLotteryDraw, user.stage_num - 1,
                           flags.bLotteryDraw ? user.award_stage_num : user.NextStage_num);
}

void MainPanelScreen::UpdateScore() {
    const PlayerGameData& user = GameDataManager::Instance().Userdata;
    mCtrl->Txt_Score->text = "当前：" + std::to_string(user.current_source);
    mCtrl->Txt_CustomsScore->text = "第" + std::to_string(user.stage_num) + "关";
    mCtrl->Txt_TargetScore->text = "目标：" + std::to_string(user.target_source);
    mCtrl->Txt_Gold->text = std::to_string(user.gloden);
    mCtrl->Txt_Money->text = ToFixed(user.reward, 2) + "元";
}

void MainPanelScreen::UpdateLevelTips() {
    const GameDataManager& data = GameDataManager::Instance();
    const PlayerGameData& user = data.Userdata;
    const WithdrawTipsInfo& info = data.withdrawInfo;
    mCtrl->Txt_Draw->text =
        info.bDraw ? std::string(canDraw)
                   : info.NextDraw_Tips + "\n自动提现<color=\"#F92E2C\">" + ToText(info.drawReward) + "元</color>";
    // Switched on at each update, so that a text hidden by an earlier update returns once the
    // condition below no longer holds.
    mCtrl->Txt_Pass->Object().SetActive(true);
    // The levels left are counted to GuideLevel until that stage is passed, then to the next
    // withdrawal stage. With GuideLevel 3, stage 3 still counts to 3, while stage 4 counts to
    // NextStage_num.
    int counted = user.GuideLevel;
    if (user.stage_num >= user.GuideLevel + 1) {
        if (data.functionStage.bGuideTips)
            mCtrl->Txt_Pass->Object().SetActive(false);
        counted = user.NextStage_num;
    }
    mCtrl->Txt_Count->text = "第 " + std::to_string(user.stage_num) + " 关";
    mCtrl->Txt_Stage_num->text = "目标:" + std::to_string(user.target_source);
    mCtrl->Txt_Pass->text = std::to_string(user.LevelsLeftTo(counted));
}

void MainPanelScreen::CheckFunctionOpen() {
    mCtrl->btn_Task->Object().SetActive(FunctionOpenControl::Instance().GetDayTaskStage());
}

void MainPanelScreen::UpdateWithdrawTips(bool bDraw, int CurStage_Num, int TargetStage_Num) {
    mCtrl->LevelTips1->SetActive(!bDraw);
    mCtrl->LevelTips2->SetActive(bDraw);
    SceneObject& button = mCtrl->btn_Red->Object();
    const Ref<SceneObject> marker = button.Child(0);
    PlayAnimation(*mCtrl->btn_Red, bDraw);
    if (marker)
        marker->SetActive(bDraw);
    const std::string shown = std::to_string(ShownStage(CurStage_Num, TargetStage_Num));
    // A claimable withdrawal fills the bar whatever the counts are. It returns before the rotation
    // below, which is meant for a button whose animation has been stopped.
    if (bDraw) {
        mCtrl->Txt_Level->text = shown + " /" + std::to_string(TargetStage_Num);
        mCtrl->slider->SetValue(1);
        return;
    }
    mCtrl->Txt_Level->text = shown + "/" + std::to_string(TargetStage_Num);
    // Stage 4 of 10 fills the bar to 0.4, and a target of 0 leaves it empty.
    mCtrl->slider->SetValue(Fraction(CurStage_Num, TargetStage_Num));
    // Turns the button back upright in case the stopped clip left it tilted.
    TweenLocalRotate(button, Vec3{0}, 0.5f);
}

// Switches the task button's animation and its red mark together; on stopping, the button is also
// turned back upright over half a second.
void MainPanelScreen::UpdateTaskStage(bool bIsPlay) {
    SceneObject& button = mCtrl->btn_Task->Object();
    PlayAnimation(*mCtrl->btn_Task, bIsPlay);
    if (const Ref<SceneObject> red = button.Find("img_Red"))
        red->SetActive(bIsPlay);
    if (!bIsPlay)
        TweenLocalRotate(button, Vec3{0}, 0.5f);
}

// A button without a ClipPlayer is passed over, so callers need not check for one.
void MainPanelScreen::PlayAnimation(const Button& button, bool isPlay) {
    const Ref<ClipPlayer> clips = button.Object().GetComponent<ClipPlayer>();
    if (!clips)
        return;
    if (isPlay)
        clips->Play();
    else
        clips->Stop();
}

void MainPanelScreen::FingerAni(bool bPlay) {
    mCtrl->obj_Finger->Object().SetActive(bPlay);
    if (bPlay)
        mCtrl->obj_Finger->Play();
}

// Creates a tip from the named item under `parent`, lets it rest for 1 s and then moves it to
// local height 1 while its text fades out over 0.7 s. The tip therefore lasts about 1.7 s. If no
// instance comes back, nothing is shown.
void MainPanelScreen::PlayTipsAni(Vec2 pos, Ref<SceneObject> parent, const std::string& Txt, const std::string& name) {
    const Ref<SceneObject> tip = Assets::Get().Instantiate("Item/" + name, std::move(parent));
    if (!tip)
        return;
    tip->transform.SetAnchoredPosition(pos);
    tip->transform.SetLocalScale(1);
    const Ref<Text> text = tip->GetComponentInChildren<Text>();
    if (text) {
        text->text = Txt;
        TweenFade(*text, 0, 0.7f).SetDelay(1);
    }
    // The release hangs on the move and not on the fade, because the fade runs only when the tip
    // has a text.
    TweenLocalMoveY(*tip, 1, 0.7f).SetDelay(1).OnComplete([tip] {
        if (tip)
            Assets::Get().ReleaseInstance(tip);
    });
}

void MainPanelScreen::PlayTips() {
    // Calls are ignored while a tip runs. The flag is cleared by the text's fade, the last tween
    // to end: 1 s of delay plus 1 s of fading, whereas the rise ends and hides the tip after 1.2
    // s.
    if (mCtrl->bIsClick)
        return;
    const PlayerGameData& user = GameDataManager::Instance().Userdata;
    const bool autoDraw = FunctionOpenControl::Instance().GetAutoDrawStage();
    // Counts as UpdateData does: stage 6 with next stage 10 leaves 4 levels with auto draw and 5
    // without. The lower bound of 0 keeps a stage beyond the target from showing a negative
    // number.
    const double left = std::max(user.NextStage_num - (autoDraw ? user.stage_num : user.stage_num - 1), 0);
    SceneObject& tips = *mCtrl->Withdraw_Tips;
    const Ref<Text> text = tips.GetComponentInChildren<Text>();
    const Ref<Image> image = tips.GetComponentInChildren<Image>();
    tips.SetActive(true);
    // The previous run left the tip raised to 100 and both its text and image transparent, so
    // position and alphas are reset before each run.
    tips.transform.SetAnchoredPosition(Vec2{0});
    text->text = "再过<color=\"#FFFF75\">" + ToText(left) + "关</color>可提现";
    text->color.a = 1;
    image->color.a = 1;
    mCtrl->bIsClick = true;
    // The callbacks hold the view rather than the screen and test it before use, so they do not
    // touch the screen itself.
    const Ref<MainPanelCtrl> view = mCtrl;
    TweenAnchorPosY(tips, 100, 0.2f).SetDelay(1).OnComplete([view] {
        if (view)
            view->Withdraw_Tips->SetActive(false);
    });
    TweenFade(*image, 0, 1).SetDelay(1);
    TweenFade(*text, 0, 1).SetDelay(1).OnComplete([view] {
        if (view)
            view->bIsClick = false;
    });
}

void MainPanelScreen::ShowWithDrawTips(double va) {
    const auto above = std::find_if(withdrawThresholds.begin(), withdrawThresholds.end(),
                                    [va](double threshold) { return threshold > va; });
    if (above == withdrawThresholds.end()) {
        mCtrl->Txt_Draw->text = canDraw;
        return;
    }
    mCtrl->Txt_Draw->text =
        Format("距离提现{0}元还差{1}", *above, StringTools::Color(Format("{0:f2}元", *above - va), "ff6d5a"));
}

// Draws the local progress, where `levele` is the stage being played and one less has been passed.
// With a maximum of 10, stage 4 shows 3/10, a bar at 0.3 and 10 - 4 + 1 = 7 levels left.
void MainPanelScreen::PageRefresh(int levele) {
    const int m = GameGlobeData::Instance().playerStage.gameMaxStage_One;
    mCtrl->curStage->text = Format("第 {0} 关", levele);
    mCtrl->Txt_Level->text = std::to_string(levele - 1) + "/" + std::to_string(m);
    mCtrl->slider->SetValue(Fraction(levele - 1, m));
    const int r = m - levele + 1;
    if (r > 0) {
        mCtrl->remainStage->text = std::to_string(r);
        mCtrl->txt_LuckyWheelText->text =
            "再闯" + StringTools::Color(r, "ff7a32") + "关，可以" + StringTools::Color("提现", "ff7a32") + "哦";
        return;
    }
    // Reached once the last counted stage is passed. The caption is rewritten as maximum over
    // maximum, so stage 12 of 10 reads 10 /10 and not 11/10.
    mCtrl->Txt_Level->text = std::to_string(m) + " /" + std::to_string(m);
    mCtrl->txt_LuckyWheelText->text = "快来点击红包<color=#ff7a32>提现</color>吧~";
}

void MainPanelScreen::StageStart() {
    mCtrl->animation_tips->SetActive(true);
    const Ref<SceneObject> hint = mCtrl->animation_tips;
    // The callback keeps its own reference to the hint and tests it, as the object may be gone
    // when the 2 s are over.
    Scheduler::DaleyScheduler(2, Weak([hint] {
                                  if (hint)
                                      hint->SetActive(false);
                              }));
    mCtrl->redPoint->SetActive(true);
}

void MainPanelScreen::GameTween() {
    // The caption is activated before its clip plays and hidden again after a fixed 1.35 s,
    // without asking whether the clip has ended. A longer clip would need a longer delay here.
    mCtrl->obj_TxtPass->Object().SetActive(true);
    mCtrl->obj_TxtPass->Play();
    const Ref<ClipPlayer> caption = mCtrl->obj_TxtPass;
    Scheduler::DaleyScheduler(1.35f, Weak([caption] {
                                  if (caption)
                                      caption->Object().SetActive(false);
                              }));
}

void MainPanelScreen::BullectCommentToggle(bool sre) {
    const auto& group = mCtrl->bullectCommentToggleGroup;
    // Entry 0 follows the switch and the later ones show the opposite. The group may be empty; the
    // broadcast below still tells the listeners.
    for (size_t i = 0; i < group.size(); ++i)
        group[i]->SetActive(i == 0 ? sre : !sre);
    EventManagerEx::OnBullectCommentSwich.BroadcastMessage(sre);
}

void MainPanelScreen::UpdateWechatImage() {
    // The login data is read afresh at each call, so the avatar event picks up an address stored
    // after the hub was opened.
    const auto login = SdkLocalCacal::Instance().GetAnyData<TouristLoginJsonData>(ADHandler::OpenidData);
    UITools::RequireTexture({this, &MainPanelScreen::ShowAvatar}, login.headimgurl);
}

void MainPanelScreen::ShowAvatar(bool isLoaded, const std::shared_ptr<Texture>& picture) {
    // A failed load keeps the picture that is already shown.
    if (isLoaded && picture)
        mCtrl->img_Icon->sprite = Sprite::Of(picture);
}

void MainPanelScreen::TaskRedPointSwich() {
    mCtrl->redPoint->SetActive(true);
}
