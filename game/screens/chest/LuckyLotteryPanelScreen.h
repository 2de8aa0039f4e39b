#pragma once

#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "framework/ui/ScreenBase.h"
#include "game/screens/chest/LotteryDataResponse.h"

/// One chest draw to show, where its red packets and coins fly to, and what closing the screen runs.
struct LuckyLotteryParameter : ScreenParameter {
    LuckyLotteryParameter() = default;
    LuckyLotteryParameter(LotteryDataResponse response, Action<> CloseBack, Ref<SceneObject> Obj_Red,
                          Ref<SceneObject> Obj_Gold)
        : response(std::move(response)), Obj_Red(std::move(Obj_Red)), Obj_Gold(std::move(Obj_Gold)),
          CloseBack(std::move(CloseBack)) {}

    LotteryDataResponse response;
    Ref<SceneObject> Obj_Red;
    Ref<SceneObject> Obj_Gold;
    Action<> CloseBack;
};

class LuckyLotteryPanelCtrl : public UICtrlBase {
public:
    Ref<SceneObject> LotteryParent;
    Ref<SceneObject> BoxOpen;

    /// The prizes' places, filled by the screen.
    std::vector<Vec2> LotteryPos;
    Ref<SceneObject> bottom;
    Ref<SceneObject> generate;
    Ref<Button> mask;

    COMPONENT_FIELDS(UICtrlBase, LotteryParent, BoxOpen, LotteryPos, bottom, generate, mask)
};

/// The opening of a chest: its effect, then its prizes popping out one after another onto a grid. A tap closes it
/// once every prize is shown.
class LuckyLotteryPanelScreen final : public ScreenBase {
public:
    explicit LuckyLotteryPanelScreen(std::shared_ptr<ScreenParameter> param)
        : ScreenBase("LuckyLotteryPanel", std::move(param)) {}

    /// Fills the grid: three rows of three from the bottom, right to left, and one place above them.
    void GetLotteryPos();
    void PlayLotteryAni(const LotteryDataResponse& data);
    void PlayItemAni(const LotteryDataResponse& data);
    Routine LotteryItemAni();
    void RecycleBoxEffect();
    static void ClearChilds(SceneObject& parent);

    /// The grid place of prize `index` among `count`: a single prize sits bottom middle, and prizes past the
    /// grid share its last place.
    Vec2 PlaceOf(int index, int count) const;

    Ref<LuckyLotteryPanelCtrl> mCtrl;
    std::shared_ptr<LuckyLotteryParameter> mParam;
    bool showRed = false;
    bool shwoCoin = false;

protected:
    void OnLoadSuccessed() override;
    void OnInit() override;
    void OnClose() override;
};
