#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

/// One level task's row: the level, its progress, the reward and the claim button.
class LevelRewadItem : public Component {
public:
    Ref<Image> img_Icon;
    Ref<Button> btn_GetRewad;
    Ref<Slider> slider;
    Ref<Text> Txt_Rewad;
    Ref<Text> Txt_Tips;
    Ref<Text> Txt_Level;
    Ref<Text> Txt_btn;
    Ref<Text> Txt_Silder;
    Ref<Text> Txt_Moneny;

    /// The locked overlay.
    Ref<SceneObject> obj_Tips;
    Ref<SceneObject> img_bg;

    /// The button's sprites: to do, claimable, claimed.
    std::vector<std::shared_ptr<Sprite>> sprites;

    /// 0 to do, 1 claimable, 2 claimed.
    int stage = 0;

    /// The level task's id.
    int id = 0;
    int is_unlock = 0;

    /// The reward in yuan.
    int Rewad = 0;

    COMPONENT_FIELDS(Component, img_Icon, btn_GetRewad, slider, Txt_Rewad, Txt_Tips, Txt_Level, Txt_btn, Txt_Silder,
                     Txt_Moneny, obj_Tips, img_bg, sprites, stage, id, is_unlock, Rewad)

    /// Shows the task; `Stage_num` is the stage to reach and `PlayerStage_num` the player's. The first three rows
    /// are always unlocked. Initialising again keeps one click listener.
    void Init(int stage, float Rewad, int Stage_num, int Level, int PlayerStage_num, int Taskid, int is_unlock,
              int curIndex);
    void UpdateTips();
    void RewadStageOnClick();
    void Bury_Post();

    /// The reward pop-up's answer, which may come after the row and its page have closed: a paid ad tracks the
    /// claim and posts it. Once the backend has granted it, an open page flies its cash and asks for its data
    /// again.
    static void ClaimLevelTask(bool isPaid, int taskId, int reward);

private:
    static void Bury_Post(int taskId, int reward);
    static void OnClaimed();
    static void OnRefused(int taskId, const std::string& reason);
};
