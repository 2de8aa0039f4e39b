/*
 * Plays the box effect, then brings out the prizes one by one, and only then lets a tap close the
 * screen. PlayItemAni creates the items inactive under `LotteryParent` and notes which kinds
 * occur; the LotteryItemAni coroutine then walks those children in order, so the child order
 * decides the places. Closing releases the effect and the items, runs the caller's callback and
 * starts the fly animations for the kinds noted.
 */
#include "game/screens/chest/LuckyLotteryPanelScreen.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/tween/Tweens.h"
#include "framework/core/CoroutineMgr.h"
#include "framework/core/Scheduler.h"
#include "game/core/backend/GetGameDataControl.h"
#include "game/screens/chest/DayBoxItem.h"
#include "game/screens/tools/UITools.h"

REGISTER_COMPONENT(LuckyLotteryPanelCtrl);
REGISTER_SCREEN(LuckyLotteryPanelScreen);

void LuckyLotteryPanelScreen::OnLoadSuccessed() {
    mCtrl = View<LuckyLotteryPanelCtrl>();
    mParam = Param<LuckyLotteryParameter>();
    RegisterScreenClose(mCtrl->mask);
}

void LuckyLotteryPanelScreen::OnInit() {
    // The mask is the close button, so it stays disabled until LotteryItemAni has brought out the
    // last prize.
    mCtrl->mask->SetInteractable(false);
    GetLotteryPos();
    if (mParam)
        PlayLotteryAni(mParam->response);
}

void LuckyLotteryPanelScreen::GetLotteryPos() {
    // The list is a component field and may already hold entries; PlaceOf relies on the fixed
    // order of the ten places added here.
    mCtrl->LotteryPos.clear();
    for (const float y : {-159.f, 63.f, 280.f})
        for (const float x : {222.7f, 17.3f, -188.0f})
            mCtrl->LotteryPos.emplace_back(x, y);
    mCtrl->LotteryPos.emplace_back(17.3f, 500.f);
}

Vec2 LuckyLotteryPanelScreen::PlaceOf(int index, int count) const {
    const std::vector<Vec2>& places = mCtrl->LotteryPos;
    if (count == 1)
        return places[1];
    // Prizes with index 10 or 12 both get place 9. The list must be filled first, since `size() -
    // 1` wraps around on an empty one.
    return places[std::min<size_t>(index, places.size() - 1)];
}

void LuckyLotteryPanelScreen::PlayLotteryAni(const LotteryDataResponse& data) {
    // Missing data counts as 0 prizes and gets the normal effect; from two prizes on the other one
    // is used.
    const size_t prizes = data.data ? data.data->list.size() : 0;
    const Ref<SceneObject> effect =
        Assets::Get().Instantiate(prizes < 2 ? "UITreaserChest_BoxOpenNorml" : "UITreaserChest_BoxOpenHight");
    mCtrl->BoxOpen = effect;
    if (effect) {
        effect->SetParent(mCtrl->bottom, false);
        effect->transform.SetLocalPosition({0, 0, 0});
        effect->transform.SetLocalScale(Vec3(215, 215, 0));
        if (const Ref<ClipPlayer> player = effect->GetComponent<ClipPlayer>())
            player->Play();
    }
    // Captured by value, so the prizes do not depend on the caller's reference during the delay.
    Scheduler::DaleyScheduler(2, Weak([this, data] { PlayItemAni(data); }));
}

void LuckyLotteryPanelScreen::PlayItemAni(const LotteryDataResponse& data) {
    if (data.data)
        for (const auto& prize : data.data->list) {
            const Ref<SceneObject> item = Assets::Get().Instantiate(
                std::string("Item/") + (prize.reward_type > 1 ? "DayBoxItem2" : "DayBoxItem1"), mCtrl->LotteryParent);
            if (!item)
                continue;
            item->transform.SetAnchoredPosition(Vec2(mCtrl->generate->transform.LocalPosition()));
            if (const Ref<DayBoxItem> label = item->GetComponent<DayBoxItem>())
                label->RefreshItem(ToText(prize.reward), prize.reward);
            item->transform.SetLocalScale(0.5f);
            // Hidden until its turn in LotteryItemAni.
            item->SetActive(false);
            (prize.reward_type > 1 ? shwoCoin : showRed) = true;
        }
    // Started even without prizes, because its last step makes the mask tappable.
    CoroutineMgr::Instance().StartCoroutine(EWorkType::UI, Weak(LotteryItemAni()));
}

Routine LuckyLotteryPanelScreen::LotteryItemAni() {
    const int count = mCtrl->LotteryParent->ChildCount();
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> item = mCtrl->LotteryParent->Child(i);
        item->SetActive(true);
        TweenScale(*item, 1.1f, 0.1f);
        const Vec2 place = PlaceOf(i, count);
        // One item takes 1.5 seconds in all, and its amount appears only after the spin. As the
        // next item starts after 0.5 seconds, several move at once.
        MakeSequence()
            .Append(TweenAnchorPosY(*item, item->transform.AnchoredPosition().y + 100, 0.2f))
            .Append(TweenScale(*item, 1.f, 0.2f))
            .Append(TweenLocalMove(*item, Vec3(place, 0), 0.1f))
            .Append(TweenLocalRotate(*item, {0, 360, 0}, 1, RotateMode::FastBeyond360))
            .OnComplete([item] {
                // Closing the screen can release the item before its sequence ends.
                if (item)
                    if (const Ref<DayBoxItem> label = item->GetComponent<DayBoxItem>())
                        label->SetTxt_Count();
            });
        co_await WaitForSeconds(0.5);
    }
    mCtrl->mask->SetInteractable(true);
}

void LuckyLotteryPanelScreen::RecycleBoxEffect() {
    if (mCtrl && mCtrl->BoxOpen)
        Assets::Get().ReleaseInstance(mCtrl->BoxOpen);
}

void LuckyLotteryPanelScreen::ClearChilds(SceneObject& parent) {
    // Runs backwards, so that a child leaving the list does not shift those still to be released.
    for (int i = parent.ChildCount() - 1; i >= 0; --i)
        Assets::Get().ReleaseInstance(parent.Child(i));
}

void LuckyLotteryPanelScreen::OnClose() {
    ScreenBase::OnClose();
    RecycleBoxEffect();
    if (mCtrl && mCtrl->LotteryParent)
        ClearChilds(*mCtrl->LotteryParent);
    if (mParam && mParam->CloseBack)
        mParam->CloseBack();
    GetGameDataControl::Instance().UpdatePlayerData();
    if (!mParam)
        return;
    // A fly animation needs both a prize of that kind and a target; the caller passes empty
    // targets when its page has closed.
    if (showRed && mParam->Obj_Red)
        UITools::OpenUIAnimation(std::nullopt, CurretType::Red, mParam->Obj_Red->transform.Position());
    if (shwoCoin && mParam->Obj_Gold)
        UITools::OpenUIAnimation(std::nullopt, CurretType::Gold, mParam->Obj_Gold->transform.Position());
}
