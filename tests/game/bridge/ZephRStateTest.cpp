#include "game/bridge/ZephRState.h"

#include "game/bridge/SdkMain.h"
#include "game/core/backend/GetGameDataControl.h"
#include "game/core/feature/FunctionOpenControl.h"
#include "game/screens/tutorial/GuideAndFunctionManger.h"
#include "tests/game/core/backend/GameBackendTest.h"

namespace {

/// The table names of the table requests, in the order of sending.
class TableLog final : LogSink {
public:
    TableLog() { Log::Attach(*this); }
    ~TableLog() override { Log::Detach(*this); }

    std::vector<std::string> names;

private:
    void Write(LogLevel /*level*/, std::string_view line) override {
        constexpr std::string_view prefix = "/api/backend/game_config_messages/gain_rules--\tPost:{\"table_name\":\"";
        if (line.starts_with(prefix))
            names.emplace_back(line.substr(prefix.size(), line.find('"', prefix.size()) - prefix.size()));
    }
};

class ZephRStateTest : public GameBackendTest {
protected:
};

} // namespace

TEST_F(ZephRStateTest, TheKnownEcpmIsUploadedAndThenEveryTableIsFetchedAgain) {
    // The backend knows the player once the login post has made it.
    GetGameDataControl::Instance().InitData();
    Settle();
    requests.Take();
    const TableLog tables;
    ZephRState::OnEcpm(12.5);
    Settle();
    RunQueue();
    std::vector<std::string> expected{"POST /api/v1/wechat_user/update_ecpm"};
    expected.resize(10, "POST /api/backend/game_config_messages/gain_rules");
    EXPECT_EQ(requests.Take(), expected);
    EXPECT_EQ(tables.names,
              (std::vector<std::string>{"ad_config", "CloudConfig", "ClearConfig", "LuckGiftDraw", "FreshGuideConfig",
                                        "GeneralConfig", "ClearRewardConfig", "TextConfig", "FunctionConfig"}));
    EXPECT_EQ(log.Count("UpdateConfig+更新所有配置表"), 1);
    EXPECT_FALSE(FunctionOpenControl::Instance().FunctionrParamDic.empty());
    EXPECT_FALSE(GuideAndFunctionManger::Instance().freshGuideConfig.data.FreshGuideConfig.empty());
}

TEST_F(ZephRStateTest, AnSdkAnswerAfterTheStateHasGoneDoesNothing) {
    auto state = std::make_shared<ZephRState>();
    state->OnEnter(nullptr);
    state.reset();
    SdkMain::Instance().loginResult(ESdkLoginCode::Forbidden);
    Settle();
    EXPECT_EQ(log.Count("OnZephRLogin"), 0);
    // No account SDK is attached here, so its chain stops at its first step.
    log.TakeErrors("there is no Java class");
}
