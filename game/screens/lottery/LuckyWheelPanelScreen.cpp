/*
 * Moves a highlight around a ring of cells in two scheduled runs, a fast one of fixed length and a
 * slow one that ends on the chosen cell. Both runs share index, which Step advances.
 */
#include "game/screens/lottery/LuckyWheelPanelScreen.h"

#include "engine/base/Log.h"
#include "framework/core/Scheduler.h"

REGISTER_COMPONENT(LuckyWheelPanelCtrl);
REGISTER_SCREEN(LuckyWheelPanelScreen);

void LuckyWheelPanelScreen::OnLoadSuccessed() {
    mCtrl = View<LuckyWheelPanelCtrl>();
}

void LuckyWheelPanelScreen::OnInit() {
    mCtrl->img_selected->Object().SetActive(false);
    mCtrl->btn_Close->onClick.AddListener(Weak([this] { CloseSelf(); }));
    mCtrl->btn_Raffle->onClick.AddListener({this, &LuckyWheelPanelScreen::Raffle});
}

void LuckyWheelPanelScreen::Raffle() {
    ShowAnim(7, [] { Log::Info("动画结束"); });
}

// For id 7, standing on cell 5 gives 2 steps, while standing on cell 7 gives a whole round, so the
// slow run is never empty for an id within the ring.
int LuckyWheelPanelScreen::SlowSteps(int id, int index) {
    const int at = index % cellCount;
    return id - at + (at >= id ? cellCount : 0);
}

void LuckyWheelPanelScreen::ShowAnim(int id, Action<> onCompleted) {
    mCtrl->img_selected->Object().SetActive(true);
    index = 0;
    const Ref<Component> host = mCtrl.operator->();
    Scheduler::Get(host, fastSteps, fastInterval, Weak([this] { Step(); }))
        ->SetComplate(Weak([this, host, id, onCompleted] {
            // Worked out only now, because index has its final fast value once that run completes.
            Scheduler::Get(host, SlowSteps(id, index), slowInterval, Weak([this] { Step(); }))
                ->SetComplate(onCompleted)
                .StartScheduler();
        }))
        .StartScheduler();
}

void LuckyWheelPanelScreen::Step() {
    const Ref<SceneObject>& cell = mCtrl->itemsTrans[static_cast<size_t>((index + 1) % cellCount)];
    mCtrl->img_selected->Object().transform.SetPosition(cell->transform.Position());
    ++index;
}
