/*
 * Covers the settings page, the account removal warning reached from it, and the loaded screen.
 * The tests store preferences, player data or a login first, because the page is checked against
 * what was there when it opened, and then tap its controls through the pointer path. Taps are
 * checked both in the stored preferences and in the log.
 */
#include "game/screens/setting/SettingPanelScreen.h"

#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/storage/Preferences.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/SdkLocalCacal.h"
#include "game/bridge/TouristLoginJsonData.h"
#include "game/core/GameDataManager.h"
#include "game/core/NetResManager.h"
#include "game/screens/loading/LoadedPanelScreen.h"
#include "game/screens/setting/PlayerRemovePanelScreen.h"
#include "tests/framework/ui/ScreenTest.h"

namespace {

class SettingPanelScreenTest : public ScreenTest<> {
protected:
    // Opens a screen, gives it thirty frames to finish, and returns what the manager holds, which
    // is null if the screen did not stay open.
    template <class T>
    std::shared_ptr<T> Open() {
        manager.OpenUI<T>();
        RunFrames(30);
        return manager.GetUI<T>();
    }
};

} // namespace

TEST_F(SettingPanelScreenTest, ShowsTheStoredSwitchesAndStoresATappedOne) {
    // Only the sound switch is stored as off; the music switch has no value set here and is
    // expected to read as on.
    Preferences::Get().SetInt("Audio", 0);
    GameDataManager::Instance().Userdata.level = 7;
    const auto screen = Open<SettingPanelScreen>();
    ASSERT_TRUE(screen);
    const Ref<SettingPanelCtrl> view = screen->View<SettingPanelCtrl>();
    EXPECT_TRUE(view->Music_togl->IsOn());
    EXPECT_FALSE(view->Audio_togl->IsOn());
    EXPECT_EQ(view->Level_txt->text, "LV: 7");
    // No login has been stored, so nothing follows the prefix.
    EXPECT_EQ(view->Id_txt->text, "ID: ");

    Tap(view->Music_togl->Object());
    // The fallback is the opposite of the expected value, so a tap that stored nothing would fail
    // here.
    EXPECT_EQ(Preferences::Get().GetInt("Music", 1), 0);
    EXPECT_EQ(log.Count("Music:False"), 1);
    Tap(view->Audio_togl->Object());
    EXPECT_EQ(Preferences::Get().GetInt("Audio", 0), 1);
    EXPECT_EQ(log.Count("Audio:True"), 1);
}

TEST_F(SettingPanelScreenTest, ShowsTheMessengerAvatar) {
    const std::string url = "https://pictures.example/avatar.png";
    // Four by two pixels at four bytes each: 32 bytes.
    const auto picture = std::make_shared<Texture>(Vec2Int{4, 2}, std::vector<uint8_t>(4 * 2 * 4, 255));
    // The picture is filed under its address before the page opens, so the page can take it from
    // there.
    NetResManager::Instance().AddNetRes(url, picture);
    TouristLoginJsonData login;
    login.headimgurl = url;
    SdkLocalCacal::Instance().SetAnyData(ADHandler::OpenidData, login);
    const auto screen = Open<SettingPanelScreen>();
    ASSERT_TRUE(screen);
    const auto& sprite = screen->View<SettingPanelCtrl>()->img_Icon->sprite;
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture, picture);
    // The sprite has to cover the whole picture, not a part of it.
    EXPECT_EQ(sprite->size, Vec2(4, 2));
}

TEST_F(SettingPanelScreenTest, TheCancellationEntryOpensTheWarningInPlaceOfTheSettings) {
    const auto settings = Open<SettingPanelScreen>();
    ASSERT_TRUE(settings);
    Tap(settings->View<SettingPanelCtrl>()->btn_PlayerRemove->Object());
    RunFrames(30);
    // The warning replaces the settings, so both must not be open together.
    EXPECT_FALSE(manager.IsHasUI<SettingPanelScreen>());
    const auto warning = manager.GetUI<PlayerRemovePanelScreen>();
    ASSERT_TRUE(warning);
    const Ref<PlayerRemovePanelCtrl> view = warning->View<PlayerRemovePanelCtrl>();
    EXPECT_EQ(view->Tips_txt->text, "您的Lumbri账户将被删除同时还有以下影响");
    // Asserted rather than expected, because the lines below index three boxes.
    ASSERT_EQ(view->toggles.size(), 3);
    // The middle box is left for last, so a check that looked only at the first or the last box
    // would be caught.
    view->toggles[0]->SetIsOn(true);
    view->toggles[2]->SetIsOn(true);
    EXPECT_FALSE(warning->AllTicked()) << "one box is left unticked";
    view->toggles[1]->SetIsOn(true);
    EXPECT_TRUE(warning->AllTicked());
    Tap(view->User_btn->Object());
    EXPECT_FALSE(manager.IsHasUI<PlayerRemovePanelScreen>());
}

TEST_F(SettingPanelScreenTest, TheLoadedScreenBindsItsView) {
    const auto screen = Open<LoadedPanelScreen>();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->View<LoadedPanelCtrl>());
}
