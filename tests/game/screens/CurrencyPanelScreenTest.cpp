/*
 * Checks the currency bar, with its reward tips and flying icons, and the UITools helpers for
 * remote texts and pictures, against real HTTPS servers on loopback. The screen tests open the hub
 * first and then the bar, and find the reward tips under the hub. The server handlers share their
 * data with the test body, so both sides take a mutex around it. Waiting is done by running engine
 * time or frames, in which replies and animations move on.
 */
#include "game/screens/currency/CurrencyPanelScreen.h"

#include "engine/assets/Assets.h"
#include "engine/base/Crypto.h"
#include "engine/net/HttpsClient.h"
#include "framework/core/NetTools.h"
#include "framework/core/Settings.h"
#include "framework/ui/GameUIManager.h"
#include "game/core/EventManager.h"
#include "game/core/EventManagerEx.h"
#include "game/core/GameDataManager.h"
#include "game/screens/hub/MainPanelScreen.h"
#include "game/screens/tools/UITools.h"
#include "tests/engine/net/TestCertificates.h"
#include "tests/engine/net/TestHttpsServer.h"
#include "tests/framework/ui/ScreenTest.h"

#include <mutex>

namespace {

/// The backend on loopback, built before the engine and torn down after it.
struct Backend {
    TestCertificates certificates;
    TestHttpsServer server{certificates.Certificate("local"), certificates.Key("local")};
    std::mutex mutex;
    std::vector<std::string> posts;
    // The reply of the gain_rules route, set by the test under the mutex; it is empty until then.
    std::string textTable;

    Backend() {
        server.routes.Post(std::string(CurrencyPanelScreen::rewardUrl), [this](const httplib::Request& request,
                                                                               httplib::Response& reply) {
            const std::lock_guard lock(mutex);
            posts.push_back(request.body);
            reply.set_content(R"({"message":"","status":200,"data":{"reward":3}})", "application/json");
        });
        server.routes.Post("/api/backend/game_config_messages/gain_rules",
                           [this](const httplib::Request&, httplib::Response& reply) {
                               const std::lock_guard lock(mutex);
                               reply.set_content(textTable, "application/json");
                           });
        server.Start();
    }
};

class CurrencyPanelScreenTest : public Backend, public ScreenTest<> {
protected:
    CurrencyPanelScreenTest() {
        HttpsClient::Get().TrustAuthorities(certificates.Authority());
        // The host setting is stored without its scheme, so the prefix is cut from the server's
        // address.
        Settings::Instance().backend.production_host = server.Url("").substr(NetTools::HTTP.size());
        Settings::Instance().backend.token_key = "0123456789abcdef";
        manager.OpenUI<MainPanelScreen>();
        manager.OpenUI<CurrencyPanelScreen>();
        RunFrames(30);
        bar = manager.GetUI<CurrencyPanelScreen>();
        view = bar->View<CurrencyPanelCtrl>();
    }

    std::vector<std::string> Tips() const {
        const auto hub = manager.GetUI<MainPanelScreen>()->View<MainPanelCtrl>();
        std::vector<std::string> texts;
        // Picks the tips by object name, since the draw button may have other children.
        for (const auto& child : hub->btn_TopDraw->Object().Children())
            if (child->name == "obj_TxtTips")
                texts.push_back(child->GetComponentInChildren<Text>()->text);
        return texts;
    }

    std::shared_ptr<CurrencyPanelScreen> bar;
    Ref<CurrencyPanelCtrl> view;
};

} // namespace

TEST_F(CurrencyPanelScreenTest, EachClearIsPostedAndItsRewardRisesAfterASecondAndAHalf) {
    // The clears come at 0 s and 0.5 s, so their tips are due at 1.5 s and 2.0 s. The checks fall
    // at 1.4 s (none), 1.6 s (the first) and 2.1 s (both). The second tip reads "+2" although the
    // backend replies with a reward of 3, so the shown number is the one given to SetData.
    bar->SetData(3, 5);
    engine.RunFor(0.5);
    bar->SetData(2, 7);
    engine.RunFor(0.9);
    EXPECT_THAT(Tips(), testing::IsEmpty());
    engine.RunFor(0.2);
    EXPECT_THAT(Tips(), testing::ElementsAre("+3"));
    engine.RunFor(0.5);
    EXPECT_THAT(Tips(), testing::ElementsAre("+3", "+2"));
    {
        const std::lock_guard lock(mutex);
        ASSERT_EQ(posts.size(), 2u);
        const Json first = Json::Parse(posts[0]);
        EXPECT_EQ(first["star"].AsInt(), 5);
        EXPECT_FALSE(first["st"].AsString().empty());
        EXPECT_EQ(Json::Parse(posts[1])["star"].AsInt(), 7);
    }
    // Each tip is released once it has risen and faded.
    engine.RunFor(2);
    EXPECT_THAT(Tips(), testing::IsEmpty());
}

TEST_F(CurrencyPanelScreenTest, OpeningMovesTheLocalStageOnForTheHub) {
    const auto hub = manager.GetUI<MainPanelScreen>()->View<MainPanelCtrl>();
    EXPECT_EQ(hub->curStage->text, "第 1 关");
    EXPECT_EQ(hub->Txt_Level->text, "0/4");
}

TEST_F(CurrencyPanelScreenTest, ShowsTheLocalBalance) {
    EventManagerEx::OnCurrencyDataChanged.BroadcastMessage(1.5);
    // The balance is shown with two decimals, the unit and a trailing space.
    EXPECT_EQ(view->txt_currencyCount->text, "1.50元 ");
}

TEST_F(CurrencyPanelScreenTest, SixIconsFlyInAndEachLandingFlashes) {
    int landings = 0;
    Game::EventManager::OnRedpackFlyToCurrencyCB.AddEventListener([&landings] { ++landings; });
    UITools::OpenUIAnimation(std::nullopt, CurretType::Gold, view->redpackPos->transform.Position());
    // Counts active icons only, so an icon that has landed and been switched off no longer counts.
    const auto flying = [this] {
        int count = 0;
        for (const auto& child : view->Object().Children())
            count += child->name == "img_Gold" && child->ActiveSelf();
        return count;
    };
    // At 0.4 s all six are in the air; by 1.9 s all have landed, each having sent one landing
    // event.
    engine.RunFor(0.4);
    EXPECT_EQ(flying(), 6);
    engine.RunFor(1.5);
    EXPECT_EQ(landings, 6);
    EXPECT_EQ(flying(), 0);
    // Lets the flash of the last landing run out, so that the one seen after the broadcast is new.
    engine.RunFor(1);
    EXPECT_FALSE(view->flashParticle[0]->IsPlaying());
    Game::EventManager::OnRedpackFlyToCurrencyCB.BroadcastMessage();
    EXPECT_TRUE(view->flashParticle[0]->IsPlaying());
}

TEST_F(CurrencyPanelScreenTest, TheTextTableIsReadAtEitherDepth) {
    // The first reply holds TextConfig directly under "data", the second one level deeper under
    // "data.data". Both must give the same text, with its {0} left unfilled.
    const std::string replies[] = {
        R"({"status":"200","data":{"TextConfig":[{"text_id":8,"text_string":"再过{0}关可提现"}]}})",
        R"({"status":"200","data":{"data":{"TextConfig":[{"text_id":8,"text_string":"再过{0}关可提现"}]},"status":1}})",
    };
    for (const std::string& reply : replies) {
        // Forgets the texts of the previous round, which could otherwise satisfy the lookup
        // without reading the new reply.
        GameDataManager::Instance().languageConfig.clear();
        {
            // The lock ends with this block because the route handler needs the same mutex;
            // holding it while the frames run would keep the reply back.
            const std::lock_guard lock(mutex);
            textTable = reply;
        }
        Text& widget = *view->txt_rewardtext;
        UITools::GetTextLanguage(widget, 8);
        RunFrames(3);
        EXPECT_EQ(widget.text, "再过{0}关可提现") << reply;
    }
}

namespace {

/// A picture server beside the backend: it counts its requests and notes whether they carried the backend's
/// token header.
struct PictureServer {
    TestCertificates certificates;
    TestHttpsServer server{certificates.Certificate("local"), certificates.Key("local")};
    std::mutex mutex;
    int requests = 0;
    bool sawToken = false;

    PictureServer() {
        // One transparent pixel.
        const std::string png = *Base64Decode(
            "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==");
        // The picture is captured by value, since the local string is gone once the constructor
        // returns.
        server.routes.Get("/avatar.png", [this, png](const httplib::Request& request, httplib::Response& reply) {
            const std::lock_guard lock(mutex);
            ++requests;
            // Once set, the flag stays set, so a later request without the header cannot hide an
            // earlier one with it.
            sawToken = sawToken || request.has_header("token");
            reply.set_content(png, "image/png");
        });
        server.routes.Get("/huge.png", [](const httplib::Request&, httplib::Response& reply) {
            // One byte over the limit, the smallest body that must be refused.
            reply.set_content(std::string(UITools::longestPicture + 1, 'x'), "image/png");
        });
        server.Start();
    }
};

class PictureTest : public PictureServer, public EngineTest {
protected:
    PictureTest() {
        HttpsClient::Get().TrustAuthorities(certificates.Authority());
        // Sets the header that backend requests carry, so the test would notice if a picture
        // request sent it too.
        NetTools::httpHeaderDic = {{"token", "secret"}};
    }

    void Require(const std::string& path) {
        UITools::RequireTexture(
            [this](bool isLoaded, const std::shared_ptr<Texture>& picture) { heard.push_back(isLoaded && picture); },
            server.Url(path));
        RunFrames(3);
    }

    std::vector<bool> heard;
};

} // namespace

TEST_F(PictureTest, APictureIsDownloadedOnceWithoutTheBackendsHeaders) {
    Require("/avatar.png");
    // Asks for the same address again after the first has finished. Both callbacks report a
    // picture, yet the server has seen one request, so the second was answered from what was kept.
    Require("/avatar.png");
    EXPECT_THAT(heard, testing::ElementsAre(true, true));
    const std::lock_guard lock(mutex);
    EXPECT_EQ(requests, 1);
    EXPECT_FALSE(sawToken);
}

TEST_F(PictureTest, APictureAboveTheLimitIsRefused) {
    Require("/huge.png");
    // The callback still runs on a refusal, once and with a failure, so a caller is not left
    // waiting.
    EXPECT_THAT(heard, testing::ElementsAre(false));
    EXPECT_EQ(log.TakeErrors("The picture is larger than"), 1);
}
