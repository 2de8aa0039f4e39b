/*
 * Requests the reply that the screen waits for, then keeps two lines of device readings up to
 * date.
 */
#include "game/screens/samples/UILoadingScreen.h"

#include "engine/base/Format.h"
#include "framework/core/DrivceMonitor.h"
#include "framework/core/HttpClient.h"
#include "framework/core/Scheduler.h"

REGISTER_COMPONENT(UILoadingCtrl);
REGISTER_SCREEN(UILoadingScreen);

UILoadingScreen::UILoadingScreen(std::shared_ptr<ScreenParameter> param) : ScreenBase("UILoading", std::move(param)) {
    // The path posted here must be the one that IsWaitNetData names, or the screen would wait for
    // a reply nobody requested.
    HttpClient::Instance().HttpPostAsync(std::string(protocol), "dfdfdf", {});
}

void UILoadingScreen::OnLoadSuccessed() {
    mCtrl = View<UILoadingCtrl>();
    mCtrl->btn->onClick.AddListener([] {});
    // The task starts after mCtrl is set, because ShowMonitor writes through it.
    monitor = Scheduler::Get(mCtrl, -1, 0.1f, {this, &UILoadingScreen::ShowMonitor});
    monitor->StartScheduler();
}

void UILoadingScreen::ShowMonitor() {
    const DrivceMonitor& device = DrivceMonitor::Instance();
    mCtrl->text->text = "FPS :" + ToText(device.fps);
    mCtrl->text1->text = "网络延迟 :" + ToText(device.pingTime);
}
