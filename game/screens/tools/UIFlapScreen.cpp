/*
 * Drives one toast: `UpdateScreen` writes the message and schedules `SetAlpha`, which starts a
 * repeating tick that lowers the group's alpha.
 */
#include "game/screens/tools/UIFlapScreen.h"

#include "engine/ui/CanvasGroup.h"
#include "framework/core/Scheduler.h"

REGISTER_COMPONENT(UIFlapScreenCtrl);

void UIFlapScreen::UpdateScreen(const std::string& content, float time) {
    for (const Ref<Text>& text : View<UIFlapScreenCtrl>()->tmpContent)
        text->text = content;
    Scheduler::DaleyScheduler(time, Weak([this] { SetAlpha(); }));
}

void UIFlapScreen::SetAlpha() {
    const Ref<UIFlapScreenCtrl> view = View<UIFlapScreenCtrl>();
    if (view->tmpContent.empty())
        return;
    // Only the first text's object is asked for the group; without one the toast does not fade.
    const Ref<CanvasGroup> group = view->tmpContent[0]->Object().GetComponent<CanvasGroup>();
    if (!group)
        return;
    group->alpha = 1;
    // The ticks outlast the fade; they end with the toast's object.
    Scheduler::Get(view, 50, fadeInterval, [group] {
        // Ten steps of 0.1 take the alpha from 1 to 0 in 0.4 s; the clamp holds it there for later
        // ticks.
        if (group)
            group->alpha = std::max(0.0f, group->alpha - fadeStep);
    })->StartScheduler();
}
