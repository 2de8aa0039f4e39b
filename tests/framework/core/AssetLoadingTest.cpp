/*
 * Runs the loading helpers, the material store, the file tool and file-fetching routines in an
 * engine that is given one template. Frames run only when a test asks for them, which separates
 * what is answered within the call from what waits for a frame. Callbacks append to local lists,
 * and the tests check the number and order of the entries.
 */
#include "engine/assets/Template.h"
#include "framework/core/CoroutineMgr.h"
#include "framework/core/FileTool.h"
#include "framework/core/MaterialManager.h"
#include "framework/core/VintaroSimple.h"
#include "tests/support/EngineTest.h"

#include <filesystem>

namespace {

class AssetLoadingTest : public EngineTest {
protected:
    // The file sits under items/, but the tests ask for it by the bare address Tip.
    AssetLoadingTest() : EngineTest({{"items/Tip.torbel", R"(<Node name="Tip"><Node name="text"/></Node>)"}}) {}

    VintaroHelper& loader = VintaroHelper::Instance();
};

} // namespace

TEST_F(AssetLoadingTest, ASecondLoadOfAnAddressInFlightIsRefused) {
    std::vector<std::string> heard;
    const auto loaded = [&](std::shared_ptr<Template> tip) { heard.push_back(tip->Root()->name); };
    loader.LoadAssetAsync<Template>("Tip", loaded, [&] { heard.emplace_back("first failed"); });
    loader.LoadAssetAsync<Template>("Tip", loaded, [&] { heard.emplace_back("second refused"); });
    // The refusal is heard before any frame has run, while the first load goes on and finishes in
    // the next frame.
    EXPECT_THAT(heard, testing::ElementsAre("second refused"));
    EXPECT_EQ(log.Count("Tip is loading !"), 1);
    RunFrames(1);
    EXPECT_THAT(heard, testing::ElementsAre("second refused", "Tip"));
    EXPECT_FALSE(loader.IsLoading("Tip"));

    // A failed load unmarks its address too, so that the next request starts afresh.
    loader.LoadAssetAsync<Template>("Missing", loaded, [&] { heard.emplace_back("missing"); });
    RunFrames(1);
    EXPECT_EQ(log.TakeErrors("Missing"), 1);
    EXPECT_FALSE(loader.IsLoading("Missing"));
    EXPECT_EQ(heard.back(), "missing");
}

TEST_F(AssetLoadingTest, InstancesAreReleasedOnlyByTheirMaker) {
    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    const Ref<SceneObject> tip = loader.InstantiateAndLoad("Tip", parent);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->Parent(), parent.Get());
    // The loader did not make parent, so it refuses to release it, and parent outlives its child.
    EXPECT_FALSE(loader.ReleaseInstance(parent));
    EXPECT_TRUE(loader.ReleaseInstance(tip));
    RunFrames(1);
    EXPECT_FALSE(tip);
    EXPECT_TRUE(parent);
}

TEST_F(AssetLoadingTest, TheCacheHandsOutOneLiveInstanceAndNeverADestroyedOne) {
    VintaroSimple& cache = VintaroSimple::Instance();
    std::vector<Ref<SceneObject>> made;
    const auto keep = [&](Ref<SceneObject> instance) { made.push_back(instance); };
    cache.InstantiateAndLoadAsync("Tip", keep);
    RunFrames(1);
    cache.InstantiateAndLoadAsync("Tip", keep);
    // No frame runs after the second request, so the cached instance is handed over within the
    // call itself.
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0], made[1]);

    made[0]->Destroy();
    RunFrames(1);
    cache.InstantiateAndLoadAsync("Tip", keep);
    ASSERT_EQ(made.size(), 3u);
    EXPECT_TRUE(made[2]);
    // The first release takes the instance out of the cache, so the second finds none.
    EXPECT_TRUE(cache.ReleaseInstance("Tip"));
    EXPECT_FALSE(cache.ReleaseInstance("Tip"));
    EXPECT_FALSE(cache.Release("Tip"));
}

TEST_F(AssetLoadingTest, MaterialsAreSharedByShaderName) {
    MaterialManager& materials = MaterialManager::Instance();
    EXPECT_EQ(materials.GetMaterial("builtin/Sprite"), materials.GetMaterial("builtin/Sprite"));
    // The name is already taken by the lookups above, so the addition is reported in the log, as
    // is the removal of an unknown name below.
    materials.AddMaterial("builtin/Sprite", Material::Default()->Clone());
    EXPECT_EQ(log.Count("材质builtin/Sprite已经包含了！"), 1);
    materials.RemoveMaterial("nothing");
    EXPECT_EQ(log.Count("没有找到材质nothing"), 1);
}

TEST_F(AssetLoadingTest, FilesAreWrittenWholeAndOnlyInsideTheirFolder) {
    FileTool& files = FileTool::Instance();
    ASSERT_TRUE(files.WriteFile("hero/face.png", "a longer picture"));
    ASSERT_TRUE(files.WriteFile("hero/face.png", "short"));
    // Were the old bytes not cut off, the text would read "shortger picture".
    EXPECT_EQ(files.LoadTextAsset(files.charRootPath + "hero/face.png")->text, "short");
    EXPECT_EQ(files.LoadTextAsset(files.charRootPath + "hero/face.png")->name, "face.png");

    // Refused are an empty name, a climb out of the folder, a path that goes down one level and up
    // two, and an absolute path.
    for (const std::string name : {"", "../escape", "hero/../../escape", "/etc/passwd"})
        EXPECT_FALSE(files.WriteFile(name, "bytes")) << name;
    EXPECT_FALSE(files.WriteFile("empty", ""));
    // This is where "../escape" would land, one level above the folder that WriteFile writes to.
    EXPECT_FALSE(std::filesystem::exists(folder / "data/Texture/escape"));

    files.GetFilesAndDirs(folder / "data/Texture", folder / "copy");
    EXPECT_TRUE(std::filesystem::exists(folder / "copy/Charactor/hero/face.png"));
}

TEST_F(AssetLoadingTest, RoutinesFetchFilesAndRefuseNamesOutsideTheirFolder) {
    FileTool& files = FileTool::Instance();
    ASSERT_TRUE(files.WriteFile("face.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="6" height="4"></svg>)"));
    std::vector<Vec2Int> sizes;
    std::vector<std::string> names;
    const auto keepSize = [&](std::shared_ptr<Texture> texture) { sizes.push_back(texture->Size()); };
    CoroutineMgr& routines = CoroutineMgr::Instance();
    routines.StartCoroutine(EWorkType::Net, FileTool::LoadTexture("face.svg", keepSize));
    routines.StartCoroutine(EWorkType::Net, FileTool::LoadTexture("../face.svg", keepSize));
    routines.StartCoroutine(
        EWorkType::Net, FileTool::LoadTextAsset(files.charRootPath + "face.svg",
                                                [&](std::shared_ptr<TextAsset> text) { names.push_back(text->name); }));
    RunFrames(2);
    // Three routines were started but only two deliver: the name with ".." logs a path error and
    // its callback is not called.
    EXPECT_THAT(sizes, testing::ElementsAre(Vec2Int(6, 4)));
    EXPECT_THAT(names, testing::ElementsAre("face.svg"));
    EXPECT_EQ(log.TakeErrors("路径错误:"), 1);
}
