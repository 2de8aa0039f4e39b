/*
 * Wires the click at start, so each click asks the SDK anew; an object without a button is logged
 * by path and gets no listener.
 */
#include "game/debug/GM.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "game/bridge/SdkEventHelper.h"

REGISTER_COMPONENT(GM);

void GM::Start() {
    const Ref<Button> button = Object().GetComponent<Button>();
    if (!button) {
        Log::Warning("GM on {0} has no button", Object().Path());
        return;
    }
    button->onClick.AddListener(Weak([] {
        SdkEventHelper::Instance().AuthenticationIdentification(
            [](bool res, int /*code*/) { Log::Info("Authentication 结果{0}", res ? "True" : "False"); });
    }));
}
