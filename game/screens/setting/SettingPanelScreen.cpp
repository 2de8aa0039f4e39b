/*
 * Ties the settings widgets to the stored preferences, the SDK's views and the player's data.
 * OnLoadSuccessed fetches the view and attaches the listeners, and OnInit fills the widgets
 * through the same mCtrl, so it needs the view to have been fetched first. The two switches write
 * the preference keys that OnInit reads back. The avatar arrives separately, through the
 * ShowAvatar callback.
 */
#include "game/screens/setting/SettingPanelScreen.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/storage/Preferences.h"
#include "framework/core/SoundPlayer.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/SdkEventConst.h"
#include "game/bridge/SdkEventHelper.h"
#include "game/bridge/SdkLocalCacal.h"
#include "game/bridge/SdkUserConst.h"
#include "game/bridge/TaAPIHelper.h"
#include "game/bridge/TouristLoginJsonData.h"
#include "game/core/AudioMgr.h"
#include "game/core/GameDataManager.h"
#include "game/screens/setting/PlayerRemovePanelScreen.h"
#include "game/screens/tools/UITools.h"

REGISTER_COMPONENT(SettingPanelCtrl);
REGISTER_SCREEN(SettingPanelScreen);

namespace {

std::string_view TrueFalse(bool value) {
    return value ? "True" : "False";
}

} // namespace

void SettingPanelScreen::OnLoadSuccessed() {
    mCtrl = View<SettingPanelCtrl>();
    RegisterScreenClose(mCtrl->Exit_btn);
    mCtrl->Music_togl->onValueChanged.AddListener({this, &SettingPanelScreen::MusicSetting});
    mCtrl->Audio_togl->onValueChanged.AddListener({this, &SettingPanelScreen::AudioSetting});
    mCtrl->btn_Agreement->onClick.AddListener([] {
        Log::Info("用户协议");
        SdkEventHelper::Instance().OpenUserProtocol();
    });
    mCtrl->btn_Privacy->onClick.AddListener([] {
        Log::Info("隐私条款");
        SdkEventHelper::Instance().OpenPrivacyProtocol();
    });
    mCtrl->btn_About->onClick.AddListener([] {
        Log::Info("关于我们");
        SdkEventHelper::Instance().AboutUsViewShow();
    });
    mCtrl->btn_Help->onClick.AddListener([] { Log::Info("帮助中心"); });
    mCtrl->btn_PlayerRemove->onClick.AddListener({this, &SettingPanelScreen::OnPlayerRemove});
}

void SettingPanelScreen::OnInit() {
    const Preferences& preferences = Preferences::Get();
    // Both switches default to on: a missing key reads as 1, while a stored 0 fails the comparison
    // and shows the switch as off.
    mCtrl->Music_togl->SetIsOn(preferences.GetInt("Music", 1) == 1);
    mCtrl->Audio_togl->SetIsOn(preferences.GetInt("Audio", 1) == 1);
    mCtrl->Level_txt->text = Format("LV: {0}", GameDataManager::Instance().Userdata.level);
    const SdkDataSet sdk = SdkLocalCacal::Instance().GetSdkData();
    // An empty nickname leaves the text that the label already has.
    if (!sdk.nickname.empty())
        mCtrl->Name_txt->text = sdk.nickname;
    mCtrl->Id_txt->text = "ID: " + sdk.id;
    // The avatar's address comes from the stored login data, not from the SDK data that supplies
    // the name and id.
    const auto login = SdkLocalCacal::Instance().GetAnyData<TouristLoginJsonData>(ADHandler::OpenidData);
    UITools::RequireTexture({this, &SettingPanelScreen::ShowAvatar}, login.headimgurl);
}

// Runs as the picture request's callback, so it tests the view again before touching it.
void SettingPanelScreen::ShowAvatar(bool isLoaded, const std::shared_ptr<Texture>& picture) {
    if (isLoaded && picture && mCtrl)
        mCtrl->img_Icon->sprite = Sprite::Of(picture);
}

void SettingPanelScreen::MusicSetting(bool on) {
    Log::Info("Music:{0}", TrueFalse(on));
    // Stored as 1 or 0 because OnInit compares the value with 1; another number for "on" would
    // show as off the next time.
    Preferences::Get().SetInt("Music", on ? 1 : 0);
    if (on)
        AudioMgr::Instance().PlayMusic("music_bgm");
    else
        SoundPlayer::Instance().Stop();
}

void SettingPanelScreen::AudioSetting(bool on) {
    Log::Info("Audio:{0}", TrueFalse(on));
    Preferences::Get().SetInt("Audio", on ? 1 : 0);
}

void SettingPanelScreen::OnPlayerRemove() {
    Log::Info("注销账号");
    // Records the tap on the button; at this point the warning screen has not opened yet and
    // nothing is cancelled.
    TaAPIHelper::Track(SdkEventConst::USER_LOGOUT, {{SdkUserConst::BTN_CLICK, 1}});
    GameUIManager::Instance().OpenUI<PlayerRemovePanelScreen>();
    CloseSelf();
}

void SettingPanelScreen::OnClose() {
    TaAPIHelper::Track(SdkEventConst::USER_PANEL_SHOW, {{SdkUserConst::PANEL_SHOW, 1}});
}
