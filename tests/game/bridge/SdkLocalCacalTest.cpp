#include "game/bridge/SdkLocalCacal.h"

#include "engine/storage/Preferences.h"
#include "game/bridge/AdData.h"
#include "tests/support/EngineTest.h"

#include <fstream>

namespace {

using SdkLocalCacalTest = EngineTest;

TEST_F(SdkLocalCacalTest, AFreshInstallGivesFreshRecordsAndAWriteReadsBack) {
    SdkLocalCacal& cache = SdkLocalCacal::Instance();
    EXPECT_EQ(cache.GetSdkData().ecpm, -1);
    EXPECT_EQ(cache.GetAnyData<AdData>(ADHandler::ADTAB).nLoginType, 0);

    SdkDataSet data = cache.GetSdkData();
    data.id = "u-7";
    data.ecpm = 31.5;
    cache.SetSdkData(data);
    EXPECT_EQ(cache.GetSdkData().id, "u-7");
    EXPECT_EQ(cache.GetSdkData().ecpm, 31.5);
    EXPECT_EQ(cache.GetSdkData().nickname, "");
    // The write was saved at once: a new reader of the file sees it.
    std::ifstream file(engine.Options().dataFolder + "/preferences.json");
    const std::string saved{std::istreambuf_iterator<char>(file), {}};
    EXPECT_THAT(saved, testing::HasSubstr("u-7"));
}

TEST_F(SdkLocalCacalTest, ADamagedRecordGivesAFreshOneWithAnErrorAndIsKept) {
    struct Case {
        const char* stored;
    };
    for (const Case& damaged :
         {Case{"{\"id\":\"u-1\",\"access_token\":\"tok-secret-9"}, Case{"{\"ecpm\":\"high\"}"}, Case{"[1,2]"}}) {
        Preferences::Get().SetString("sdklocal", damaged.stored);
        const SdkDataSet read = SdkLocalCacal::Instance().GetSdkData();
        EXPECT_EQ(read.ecpm, -1) << damaged.stored;
        EXPECT_EQ(read.id, "") << damaged.stored;
        EXPECT_EQ(log.TakeErrors("The stored record \"sdklocal\" is damaged"), 1) << damaged.stored;
        EXPECT_EQ(Preferences::Get().GetString("sdklocal"), damaged.stored);
    }
    EXPECT_EQ(log.Count("tok-secret-9"), 0);
}

} // namespace
