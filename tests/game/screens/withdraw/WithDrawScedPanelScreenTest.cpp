#include "game/screens/withdraw/WithDrawScedPanelScreen.h"

#include "engine/input/Input.h"
#include "framework/ui/GameUIManager.h"
#include "game/screens/gold/GoldReturnPanelScreen.h"
#include "tests/framework/ui/ScreenTest.h"

namespace {

class WithDrawScedPanelScreenTest : public ScreenTest<> {};

} // namespace

TEST_F(WithDrawScedPanelScreenTest, EitherButtonClosesThePopUpAtOnce) {
    for (const char* button : {"Exit_btn", "Down_txt"}) {
        manager.OpenUI<WithDrawScedPanelScreen>(std::make_shared<WithdrawScedParam>("0.3元", false));
        RunFrames(30);
        const auto popUp = manager.GetUI<WithDrawScedPanelScreen>();
        ASSERT_TRUE(popUp);
        const Vec3 screen = camera.WorldToScreenPoint(
            popUp->View<WithDrawScedPanelCtrl>()->Object().FindDescendant(button)->transform.Position());
        Input::Get().PressPointer(screen);
        RunFrames(1);
        Input::Get().ReleasePointer(screen);
        RunFrames(1);
        EXPECT_FALSE(manager.IsHasUI<WithDrawScedPanelScreen>()) << button;
        RunFrames(30);
    }
}

TEST_F(WithDrawScedPanelScreenTest, OnlyAGoldReturnWithItsIngotsOpensTheReturnPopUp) {
    WithdrawScedData refused;
    refused.status = 409;
    WithdrawScedData empty;
    empty.status = 200;
    for (const WithdrawScedData& reply : {refused, empty}) {
        WithDrawScedPanelScreen::OnGoldReturned(reply);
        RunFrames(30);
        EXPECT_FALSE(manager.IsHasUI<GoldReturnPanelScreen>());
    }
    log.TakeErrors("gold return was refused");

    WithdrawScedData paid;
    paid.status = 200;
    paid.data = WithdrawScedData::WithdrawScedInfo{.golden = 75};
    WithDrawScedPanelScreen::OnGoldReturned(paid);
    RunFrames(30);
    const auto returned = manager.GetUI<GoldReturnPanelScreen>();
    ASSERT_TRUE(returned);
    EXPECT_EQ(returned->View<GoldReturnPanelCtrl>()->Txt_Moneny->text, "+75");
}
