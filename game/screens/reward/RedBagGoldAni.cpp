/*
 * Opens the reward pop-up for a grant and later plays the feedback of its claim. The kind passed
 * to LoadGetTipPanel travels through the pop-up's parameter and comes back to PlayAni, which picks
 * the animation by it. Cash and gold together show a tip first and fly the icons from a delayed
 * callback; the single kinds start at once.
 */
#include "game/screens/reward/RedBagGoldAni.h"

#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "framework/core/Scheduler.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/UIRegister.h"
#include "game/core/AudioMgr.h"
#include "game/core/GameGlobeData.h"
#include "game/core/feature/FunctionOpenControl.h"
#include "game/screens/reward/AcquirePanelScreen.h"
#include "game/screens/tools/UITools.h"

REGISTER_COMPONENT(RedBagGoldAni);

namespace {

bool GoldOpen() {
    return FunctionOpenControl::Instance().GetGoldStage();
}

} // namespace

void RedBagGoldAni::LoadGetTipPanel(int nType, float nMoneny, int nGolden) {
    UIRegister::Instance().CloseUI(EUIType::Game);
    GameUIManager::Instance().OpenUI<AcquirePanelScreen>(std::make_shared<AcquireParam>(nType, nMoneny, nGolden));
}

void RedBagGoldAni::PlayAni(int nType, float nMoneny, int nGolden) {
    switch (nType) {
    case 0:
        PlayRedGoldAni(nMoneny, nGolden);
        break;
    case 1:
        PlayGoldAni(nGolden);
        break;
    case 2:
        PlayRedAni(nMoneny);
        break;
    default:
        break;
    }
}

void RedBagGoldAni::PlayRedGoldAni(float nMoneny, int nGolden) {
    EnsureTips();
    const bool gold = GoldOpen();
    // Exactly one of the two icons shows: gold while the gold feature is open, otherwise the red
    // packet.
    img_Gold->Object().SetActive(gold);
    img_Red->Object().SetActive(!gold);
    obj_Tips->SetActive(true);
    Moneny->text = Format("获得翻倍奖励+{0}元", nMoneny);
    // The delayed callback holds a Ref and tests it, because the component may be gone when the
    // second has passed.
    const Ref<RedBagGoldAni> self = this;
    Scheduler::DaleyScheduler(tipSeconds, [self, nMoneny, nGolden] {
        if (!self)
            return;
        if (self->obj_Tips)
            self->obj_Tips->SetActive(false);
        // The feature is asked again here, as its state may have changed since the tip was shown.
        if (GoldOpen())
            self->PlayGoldAni(nGolden);
        self->PlayRedAni(nMoneny);
    });
}

void RedBagGoldAni::PlayGoldAni(int /*nGolden*/) {
    if (GoldOpen())
        AudioMgr::Instance().PlaySound("getmoney");
}

void RedBagGoldAni::PlayRedAni(float /*nMoneny*/) {
    const Ref<SceneObject> landing = GameGlobeData::Instance().GetCurrencyRedPackPos();
    // Without a landing object the icons fly to the origin.
    const Vec3 target = landing ? landing->transform.Position() : Vec3(0);
    UITools::OpenUIAnimation(std::nullopt, CurretType::Red, target);
}

// A tip placed in the scene is used as it is; otherwise the component's own is made once, hidden.
void RedBagGoldAni::EnsureTips() {
    // All four references must be set to keep the present tip; if even one is missing, all four
    // are replaced from the template.
    if (obj_Tips && Moneny && img_Gold && img_Red)
        return;
    const Ref<SceneObject> tips = Assets::Get().Instantiate("RedBagGoldTips", GameUIManager::Instance().uiRoot());
    obj_Tips = tips;
    Moneny = tips->FindDescendant("Moneny")->GetComponent<Text>();
    img_Gold = tips->FindDescendant("img_Gold")->GetComponent<Image>();
    img_Red = tips->FindDescendant("img_Red")->GetComponent<Image>();
    tips->SetActive(false);
}
