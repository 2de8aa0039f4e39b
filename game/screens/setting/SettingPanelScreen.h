#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/ui/ScreenBase.h"

class SettingPanelCtrl : public UICtrlBase {
public:
    Ref<Image> img_Icon;
    Ref<Text> Name_txt;
    Ref<Text> Id_txt;
    Ref<Text> Level_txt;
    Ref<Toggle> Music_togl;
    Ref<Toggle> Audio_togl;
    Ref<Button> btn_Agreement;
    Ref<Button> btn_Privacy;
    Ref<Button> btn_PlayerRemove;
    Ref<Button> btn_About;
    Ref<Button> btn_Help;
    Ref<Button> Exit_btn;

    COMPONENT_FIELDS(UICtrlBase, img_Icon, Name_txt, Id_txt, Level_txt, Music_togl, Audio_togl, btn_Agreement,
                     btn_Privacy, btn_PlayerRemove, btn_About, btn_Help, Exit_btn)
};

/// The settings: music and sound switches, the player's name, id and level, the SDK's agreement, privacy and
/// about-us views, and the way to account cancellation. The switches are the preferences "Music" and "Audio".
class SettingPanelScreen final : public ScreenBase {
public:
    explicit SettingPanelScreen(std::shared_ptr<ScreenParameter> param)
        : ScreenBase("SettingPanel", std::move(param)) {}

    /// Stores the music switch, and plays or stops the music.
    void MusicSetting(bool on);

    /// Stores the sound switch.
    void AudioSetting(bool on);

protected:
    void OnLoadSuccessed() override;
    void OnInit() override;
    void OnClose() override;

private:
    void OnPlayerRemove();

    /// Shows the downloaded avatar; a failed download leaves the asset's picture.
    void ShowAvatar(bool isLoaded, const std::shared_ptr<Texture>& picture);

    Ref<SettingPanelCtrl> mCtrl;
};
