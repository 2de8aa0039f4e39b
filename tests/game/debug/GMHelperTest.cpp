#include "game/debug/GMHelper.h"

#include "game/core/GameDataManager.h"
#include "game/core/backend/GetGameDataControl.h"
#include "tests/game/core/backend/GameBackendTest.h"

namespace {

class GMHelperTest : public GameBackendTest {};

TEST_F(GMHelperTest, TheEcpmFieldPostsANumberAndLogsAndIgnoresAnythingElse) {
    const Ref<GMHelper> helper = SceneObject::Create("debug")->AddComponent<GMHelper>();
    for (const std::string text : {"abc", "", "12x", "1e999999"}) {
        helper->texecpmid = text;
        helper->RefreshEcpm();
    }
    EXPECT_EQ(log.Count("The eCPM field holds no number: "), 4);
    EXPECT_EQ(log.Count("The eCPM field holds no number: 12x"), 1);
    EXPECT_EQ(log.Count("update_ecpm--"), 0);

    // Once logged in, the backend takes the number and the game keeps it.
    GetGameDataControl::Instance().InitData();
    Settle();
    helper->texecpmid = "12.5";
    helper->RefreshEcpm();
    EXPECT_EQ(log.Count(R"(/api/v1/wechat_user/update_ecpm--	Post:{"ecpm":12.5})"), 1);
    Settle();
    EXPECT_EQ(log.Count("The eCPM upload failed"), 0);
    EXPECT_EQ(log.Count("ecpm上传后端:12.5"), 1);
    EXPECT_EQ(GameDataManager::Instance().mirvoConfig.ecpm, 12.5);

    // The two buttons that only read the field want a whole number.
    EXPECT_EQ(helper->EcpmInteger(), std::nullopt);
    helper->texecpmid = "300";
    EXPECT_EQ(helper->EcpmInteger(), 300);
}

TEST_F(GMHelperTest, TheAdButtonFlipsBetweenItsTwoLabels) {
    const Ref<GMHelper> helper = SceneObject::Create("debug")->AddComponent<GMHelper>();
    helper->ToggleAds();
    EXPECT_EQ(helper->tex, "广告已开启");
    EXPECT_FALSE(helper->res);
    helper->ToggleAds();
    EXPECT_EQ(helper->tex, "广告已关闭");
    EXPECT_TRUE(helper->res);
}

} // namespace
