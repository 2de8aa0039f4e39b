#include "app/GameProcess.h"

#include "engine/assets/AssetIndex.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/net/HttpsClient.h"
#include "engine/net/Reachability.h"
#include "sandbox/ads/SandboxAdService.h"

GameProcess::GameProcess(const StartOptions& options) {
    CreatePrivateFolder(options.dataFolder);
    log = std::make_unique<LogFile>(options.dataFolder + "/lumbri.log");
    settings = AppSettings::Load(options.settingsFile);
    engine = std::make_unique<Engine>(MakeEngineOptions(options, settings));
    if (!settings.HasBackend())
        StartSandbox(options.dataFolder, options.keepsRequests);
    settings.Publish();
    ConnectBackend();
    engine->LoadScene(options.scene);
}

GameProcess::~GameProcess() {
    // The game's last requests end with the engine, before the backend that answers them goes.
    engine.reset();
    if (sandboxSdk)
        sandboxSdk->Detach();
    sandboxSdk.reset();
    if (sandbox)
        sandbox->Stop();
}

void GameProcess::StartSandbox(const std::string& dataFolder, bool keepsRequests) {
    sandbox = std::make_unique<SandboxBackend>();
    if (keepsRequests)
        sandbox->KeepRequests();
    sandbox->Start(dataFolder + "/sandbox", Clock::Get());
    SandboxAdService::Register(settings.sandbox.ads);
    const SandboxSettings& outcomes = settings.sandbox;
    sandboxSdk = SandboxAccountSdk::Register(
        *sandbox, dataFolder + "/sandbox", {.login = outcomes.login, .wechat = outcomes.wechat, .ecpm = outcomes.ecpm});
    BackendSettings& backend = settings.backend;
    backend.production_host = backend.staging_host = sandbox->Host();
    backend.ca_file = sandbox->CaFile();
    backend.token_key = sandbox->TokenKey();
}

void GameProcess::ConnectBackend() const {
    const BackendSettings& backend = settings.backend;
    if (!backend.ca_file.empty())
        HttpsClient::Get().TrustAuthorities(backend.ca_file);
    Reachability::Get().SetBackendHost(settings.debug ? backend.staging_host : backend.production_host);
}

void GameProcess::Run() {
    while (!engine->IsQuitting())
        engine->RunFrame();
}

EngineOptions GameProcess::MakeEngineOptions(const StartOptions& options, const AppSettings& settings) {
    return {.dataFolder = options.dataFolder,
            .assetFolders = InstalledAssetFolders(),
            .applicationVersion = "1.0.0",
            .size = options.size,
            .seed = options.seed,
            .fontFile = settings.font_file,
            .steppedFrom = options.now,
            .graphics = !options.isDrawn     ? GraphicsMode::None
                        : options.isWindowed ? GraphicsMode::Window
                                             : GraphicsMode::Offscreen};
}
