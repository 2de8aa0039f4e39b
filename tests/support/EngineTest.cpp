/*
 * Sets up an engine that runs the same way each time, with a fixed start time and seed, and keeps
 * its data and the test's assets in the fixture's temporary folder.
 */
#include "tests/support/EngineTest.h"

#include "engine/assets/Template.h"
#include "engine/base/Files.h"

// MakeOptions already writes into folder, so folder must stay declared before engine.
EngineTest::EngineTest(const AssetTexts& extraAssets, const Action<EngineOptions&>& adjust)
    : engine(MakeOptions(extraAssets, adjust)) {}

Ref<SceneObject> EngineTest::Build(std::string_view markup, Ref<SceneObject> parent) {
    // Each call overwrites the same file.
    const auto source = Template::Load({"inline.torbel", folder.Write("inline.torbel", markup)});
    return Instantiate(source->Root(), parent);
}

void EngineTest::RunFrames(int count) {
    engine.RunFor(count * Engine::steppedFrameSeconds);
}

EngineOptions EngineTest::MakeOptions(const AssetTexts& extraAssets, const Action<EngineOptions&>& adjust) const {
    CreatePrivateFolder(folder / "assets");
    for (const auto& [name, text] : extraAssets)
        folder.Write("assets/" + name, text);
    EngineOptions options{.dataFolder = folder / "data",
                          .assetFolders = InstalledAssetFolders(),
                          .applicationVersion = "1.0.0",
                          .seed = 1,
                          .steppedFrom = startTime};
    // Added last, because the later folder wins when two hold an asset of the same name.
    options.assetFolders.push_back(folder / "assets");
    adjust(options);
    return options;
}
