#include "game/bridge/SdkConfig.h"

#include "engine/assets/Assets.h"
#include "game/bridge/AppInfoConfig.h"
#include "game/bridge/MirvoConfig.h"
#include "tests/support/EngineTest.h"

namespace {

using SdkConfigTest = EngineTest;

TEST_F(SdkConfigTest, TheThreeConfigurationAssetsLoadByTheirClassNames) {
    const auto sdk = Assets::Get().LoadBuiltIn<SdkConfig>("SdkConfig");
    const auto app = Assets::Get().LoadBuiltIn<AppInfoConfig>("AppInfoConfig");
    const auto mirvo = Assets::Get().LoadBuiltIn<MirvoConfig>("MirvoConfig");
    ASSERT_TRUE(sdk && app && mirvo);
    EXPECT_NO_THROW((void)std::stoi(sdk->product_id));
    EXPECT_TRUE(sdk->AdEnable);
    EXPECT_EQ(app->app_version, Engine::version);
    EXPECT_FALSE(mirvo->channel.empty());
}

} // namespace
