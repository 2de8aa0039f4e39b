/*
 * Hosts the toasts: each message gets its own copy of the hidden template and its own sub-screen.
 * Two timelines then run side by side, the sub-screen's fade and the sequence that slides the
 * toast and removes it. The first message arrives as the screen's parameter, later ones by calls
 * to `ShowUIFlapScreen`.
 */
#include "game/screens/tools/UIRollTipMsgBox.h"

#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(UIRollTipMsgBoxCtrl);
REGISTER_SCREEN(UIRollTipMsgBox);

void UIRollTipMsgBox::OnLoadSuccessed() {
    m_Ctrl = View<UIRollTipMsgBoxCtrl>();
}

void UIRollTipMsgBox::OnInit() {
    m_Param = Param<UIRollTipMsgBoxParameter>();
    m_Ctrl->flapScreenCtrl->Object().SetActive(false);
    if (!m_Param->content.empty())
        ShowUIFlapScreen(m_Param->content);
}

void UIRollTipMsgBox::ShowUIFlapScreen(const std::string& content) {
    const Ref<SceneObject> copy = Instantiate(&m_Ctrl->flapScreenCtrl->Object(), &m_Ctrl->Object());
    copy->SetActive(true);
    copy->transform.SetLocalPosition(m_Ctrl->origon->transform.LocalPosition());
    // Counted before the new sub-screen exists, so the first toast gets 0 and rests at `end`; with
    // two alive and a space of 90, the third rests 180 units lower.
    const auto alive = static_cast<float>(GetSubScreens<UIFlapScreen>().size());
    const Vec3 endPos = m_Ctrl->end->transform.LocalPosition() - Vec3(0, m_Ctrl->space * alive, 0);
    const auto flap = CreateSubScreen<UIFlapScreen>(copy->GetComponent<UIFlapScreenCtrl>(), nullptr);
    // The same `stay` delays the fade and the slide, so both start together.
    flap->UpdateScreen(content, stay);
    ShowMove(flap, endPos);
}

void UIRollTipMsgBox::ShowMove(const std::shared_ptr<UIFlapScreen>& flapScreen, Vec3 endPos) {
    SceneObject& toast = flapScreen->ctrl()->Object();
    const std::weak_ptr<UIFlapScreen> weakFlap = flapScreen;
    MakeSequence()
        .AppendInterval(stay)
        .Append(TweenLocalMove(toast, endPos, slide).SetEase(Ease::OutQuint))
        .AppendCallback(Weak([this, weakFlap] {
            if (const auto flap = weakFlap.lock()) {
                // Taken before the sub-screen is removed, because its object is still needed for
                // `Destroy`.
                const Ref<UISubCtrlBase> copy = flap->ctrl();
                DelSubScren(*flap);
                if (copy)
                    copy->Object().Destroy();
            }
        }))
        .SetTarget(toast);
}
