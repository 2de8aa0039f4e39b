/*
 * Feeds the ticker with invented withdrawals. Loading splits the name pool into characters and
 * starts one coroutine, which spawns an item in both lanes at a fixed interval. An item is a copy
 * of a hidden template, filled with random picks and destroyed when its tween completes. The
 * switch event only shows or hides the strip; spawning goes on until the panel closes.
 */
#include "game/screens/ticker/BullectCommentPanel.h"

#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/tween/Tweens.h"
#include "framework/core/CoroutineMgr.h"
#include "game/core/EventManagerEx.h"

REGISTER_COMPONENT(BullectCommentPanelCtrl);
REGISTER_SCREEN(BullectCommentPanel);

namespace {

// Local x relative to the lane's anchor. Items start at 0, so in 20 s they move at 125 units a
// second, and the next one, 15 s later, trails by 1875 units.
constexpr float laneEnd = -2500;
constexpr int avatarCount = 100;

template <class T>
const T& Pick(const std::vector<T>& list) {
    return list[static_cast<size_t>(Random::Get().Range(0, static_cast<int>(list.size())))];
}

} // namespace

std::vector<std::string> BullectCommentPanel::Characters(const std::string& text) {
    std::vector<std::string> characters;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: "A" (0x41) takes 1 byte, "王" (0xE7) takes 3. The text
        // must be valid UTF-8, or the cuts fall inside characters.
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

void BullectCommentPanel::OnLoadSuccessed() {
    mctrl = View<BullectCommentPanelCtrl>();
    mctrl->item->Object().SetActive(false);
    str = Characters(data.buasd);
    // This single routine serves both lanes and ignores its argument.
    routines[0] = CoroutineMgr::Instance().StartCoroutine(EWorkType::UI, Restart(0));
    RegisterFEvent(EventManagerEx::OnBullectCommentSwich.Register({this, &BullectCommentPanel::SetSwich}));
}

Routine BullectCommentPanel::Restart(int /*lane*/) {
    while (true) {
        Ran(str, 0);
        Ran(str, 1);
        co_await WaitForSeconds(data.creatInterval);
    }
}

void BullectCommentPanel::Ran(const std::vector<std::string>& pool, int lane) {
    // Also keeps `Pick` from indexing an empty pool.
    if (pool.empty() || lane < 0 || lane >= static_cast<int>(mctrl->creatPoint1.size()))
        return;
    const Ref<Bullet> bullet = Instantiate(mctrl->item, mctrl->creatPoint1[static_cast<size_t>(lane)]);
    const Ref<SceneObject> copy = &bullet->Object();
    copy->SetActive(true);
    copy->transform.SetLocalPosition(Vec3());
    const std::string& first = Pick(pool);
    const std::string& last = Pick(pool);
    // The upper bound is exclusive, hence the + 1: icons run from 1 to 100.
    const int icon = Random::Get().Range(1, avatarCount + 1);
    bullet->SetTxt(first, last, Format("Frame {0}", icon), Pick(data.bullectCommentCash));
    tweener[static_cast<size_t>(lane)] =
        TweenLocalMoveX(*copy, laneEnd, data.movetime).SetEase(Ease::Linear).OnComplete([copy] {
            if (copy)
                copy->Destroy();
        });
}

void BullectCommentPanel::SetSwich(bool on) {
    mctrl->pre->SetActive(on);
}

void BullectCommentPanel::OnClose() {
    CoroutineMgr::Instance().StopCoroutine(EWorkType::UI, routines[0]);
    for (const TweenHandle& tween : tweener)
        tween.Kill();
}
