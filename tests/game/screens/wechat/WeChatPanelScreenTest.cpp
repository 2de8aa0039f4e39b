#include "game/screens/wechat/WeChatPanelScreen.h"

#include "engine/input/Input.h"
#include "engine/java/InProcessJava.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/SdkMain.h"
#include "game/bridge/WithdrawControl.h"
#include "game/bridge/ZephRAndroidNative.h"
#include "tests/framework/ui/ScreenTest.h"
#include "tests/game/bridge/SdkDouble.h"

namespace {

/// An account SDK whose WeChat login succeeds or fails as the test says, answering on the Java thread.
class WechatLoginSdk final : public SdkDouble {
public:
    WechatLoginSdk() {
        Define("initSdk", [](const JavaArguments& a) { return Later(a.at(1), "onInitSuccess", {"ready"}); });
        Define("setWxLogin", [this](const JavaArguments& a) {
            ++logins;
            return loginWorks ? Later(a.at(1), "onSuccess", {}) : Later(a.at(1), "onFail", {3});
        });
        Define("touristLogin", [](const JavaArguments& a) {
            const JavaObject login = JavaInterop::Get().NewJsonObject();
            JavaInterop::Get().Call(login, "put", JavaType::Object, {"openid", "wx-1"});
            return Later(a.at(0), "onSuccess", {login});
        });
        Define("getUserAgreementUrl", [](const JavaArguments& a) {
            const JavaObject links = JavaInterop::Get().NewJsonObject();
            JavaInterop::Get().Call(links, "put", JavaType::Object, {"privacy_policy_url", "file:///etc/passwd"});
            return Later(a.at(0), "onSuccess", {links});
        });
    }

    bool loginWorks = true;
    int logins = 0;
};

class WeChatPanelScreenTest : public ScreenTest<> {
protected:
    WeChatPanelScreenTest() {
        SdkDouble::RegisterActivity();
        RiskControllerSdk::ZephRAndroidNative::Instance().InitEnvirment({});
        RunFrames(3);
    }

    void Open() {
        manager.OpenUI<WeChatPanelScreen>(std::make_shared<WechatParam>([this] {
                                              heard.emplace_back("callback");
                                          })->SetFailWechatParam([this] { heard.emplace_back("fail"); }));
        RunFrames(30);
        const auto page = manager.GetUI<WeChatPanelScreen>();
        ASSERT_TRUE(page);
        view = page->View<WeChatPanelCtrl>();
    }

    /// A tap, and time for the login's answers to arrive.
    void Tap(const SceneObject& target) {
        ScreenTest::Tap(target);
        RunFrames(9);
    }

    std::shared_ptr<WechatLoginSdk> sdk = SdkDouble::Attach<WechatLoginSdk>();
    Ref<WeChatPanelCtrl> view;
    std::vector<std::string> heard;
};

} // namespace

TEST_F(WeChatPanelScreenTest, ALoginClosesThePageAndRunsCallbackAFailedOneKeepsItAndRunsFailCallback) {
    const std::tuple<bool, std::string, bool> cases[] = {{false, "fail", true}, {true, "callback", false}};
    for (const auto& [works, outcome, staysOpen] : cases) {
        heard.clear();
        sdk->loginWorks = works;
        Open();
        Tap(view->toggle->Object());
        Tap(view->Down_btn->Object());
        EXPECT_THAT(heard, testing::ElementsAre(outcome));
        EXPECT_EQ(manager.IsHasUI<WeChatPanelScreen>(), staysOpen);
        EXPECT_EQ(SdkMain::Instance().IsWxLogined(), works);
        manager.CloseAllUI();
        RunFrames(30);
    }
}

TEST_F(WeChatPanelScreenTest, WithoutTheAgreementTickedNoLoginStarts) {
    Open();
    Tap(view->Down_btn->Object());
    EXPECT_EQ(sdk->logins, 0);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(manager.IsHasUI<WeChatPanelScreen>());
}

TEST_F(WeChatPanelScreenTest, ALinkThatIsNoWebAddressOpensNothing) {
    Open();
    EXPECT_EQ(view->privacyUrl, "file:///etc/passwd");
    EXPECT_EQ(view->Tips_txt->text,
              "我已阅读并同意<color=\"#EF923D\">隐私政策</color>和<color=\"#EF923D\">用户协议</color>");
    Tap(view->privacy_btn->Object());
    Tap(view->userUrl_btn->Object());
    EXPECT_EQ(log.Count("Not opening \"file:///etc/passwd\""), 1);
    EXPECT_EQ(log.Count("Would open"), 0) << "neither the file nor the empty link opens";
}

TEST_F(WeChatPanelScreenTest, AnAutomaticWithdrawalWithoutWechatAsksForTheLoginFirst) {
    WithdrawControl::Instance().AutoWithdraw([this] { heard.emplace_back("withdrawn"); });
    RunFrames(30);
    EXPECT_TRUE(manager.IsHasUI<WeChatPanelScreen>());
    EXPECT_TRUE(heard.empty());
}
