#pragma once

#include "engine/anim/ClipPlayer.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/ui/UICtrlBase.h"
#include "game/screens/ticker/TopBullet.h"

#include <array>

/// The view of the in-play hub: balances on top, level and withdrawal progress under them, the feature entries
/// along the bottom, and the space for the board between.
class MainPanelCtrl : public UICtrlBase {
public:
    Ref<SceneObject> obj_Mask;
    Ref<SceneObject> obj_Tips;
    Ref<SceneObject> Fireworks;

    /// The pass banner, which the boards show and animate.
    Ref<SceneObject> Pass;

    /// The withdrawal-progress captions: 1 while not yet claimable, 2 when claimable.
    Ref<SceneObject> LevelTips1;
    Ref<SceneObject> LevelTips2;

    /// The finger hint on the withdrawal button.
    Ref<ClipPlayer> obj_Finger;

    /// The level-start caption.
    Ref<ClipPlayer> obj_TxtPass;

    /// Where the tutorial puts the in-level red bag.
    Ref<SceneObject> obj_CostRed;

    /// Daily tasks; it plays an animation and has a child "img_Red".
    Ref<Button> btn_Task;

    /// The withdrawal draw; it plays an animation, and its first child shows when a withdrawal can be claimed.
    Ref<Button> btn_Red;
    Ref<Button> btn_Setting;

    /// Where flying red packets land.
    Ref<Button> btn_TopRed;
    Ref<Button> btn_TopWithdraw;

    /// The parent of the currency bar's rising tip.
    Ref<Button> btn_TopDraw;

    Ref<Text> Txt_Draw;
    Ref<Text> Txt_Count;
    Ref<Text> Txt_Stage_num;
    Ref<Text> Txt_Pass;
    Ref<Text> Txt_Score;
    Ref<Text> Txt_CustomsScore;
    Ref<Text> Txt_TargetScore;
    Ref<Text> Txt_Gold;
    Ref<Text> Txt_Money;

    /// The withdrawal progress, 0 to 1.
    Ref<Slider> slider;

    /// Set while the levels-to-withdrawal tip runs.
    bool bIsClick = false;

    /// The levels-to-withdrawal tip: a text with an image.
    Ref<SceneObject> Withdraw_Tips;
    Ref<SceneObject> BulletTool;

    /// The server-configured top item of the ticker.
    Ref<TopBullet> bullet;

    /// The WeChat avatar.
    Ref<Image> img_Icon;

    /// The ticker switch; [0] shows while it is on, [1] while it is off.
    Ref<Toggle> bullectCommentToggle;
    std::vector<Ref<SceneObject>> bullectCommentToggleGroup;

    /// The level-start hint, shown for 2 s.
    Ref<SceneObject> animation_tips;

    /// The local stage captions and progress text.
    Ref<Text> curStage;
    Ref<Text> remainStage;
    Ref<Text> Txt_Level;
    Ref<Text> txt_LuckyWheelText;

    /// The task red point.
    Ref<SceneObject> redPoint;

    COMPONENT_FIELDS(UICtrlBase, obj_Mask, obj_Tips, Fireworks, Pass, LevelTips1, LevelTips2, obj_Finger, obj_TxtPass,
                     obj_CostRed, btn_Task, btn_Red, btn_Setting, btn_TopRed, btn_TopWithdraw, btn_TopDraw, Txt_Draw,
                     Txt_Count, Txt_Stage_num, Txt_Pass, Txt_Score, Txt_CustomsScore, Txt_TargetScore, Txt_Gold,
                     Txt_Money, slider, bIsClick, Withdraw_Tips, BulletTool, bullet, img_Icon, bullectCommentToggle,
                     bullectCommentToggleGroup, animation_tips, curStage, remainStage, Txt_Level, txt_LuckyWheelText,
                     redPoint)
};
