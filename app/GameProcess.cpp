#include "app/GameProcess.h"

#include "engine/assets/AssetIndex.h"
#include "engine/base/Files.h"

GameProcess::GameProcess(const StartOptions& options) {
    CreatePrivateFolder(options.dataFolder);
    log = std::make_unique<LogFile>(options.dataFolder + "/lumbri.log");
    settings = AppSettings::Load(options.settingsFile);
    engine = std::make_unique<Engine>(MakeEngineOptions(options, settings));
    settings.Publish();
    engine->LoadScene(options.scene);
}

void GameProcess::Run() {
    while (!engine->IsQuitting())
        engine->RunFrame();
}

EngineOptions GameProcess::MakeEngineOptions(const StartOptions& options, const AppSettings& /*settings*/) {
    return {.dataFolder = options.dataFolder,
            .assetFolders = InstalledAssetFolders(),
            .applicationVersion = "1.0.0",
            .size = options.size,
            .seed = options.seed,
            .steppedFrom = options.now,
            .graphics = options.isWindowed ? GraphicsMode::Window : GraphicsMode::Offscreen};
}
