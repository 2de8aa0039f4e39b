#pragma once

#include "app/AppSettings.h"
#include "app/LogFile.h"
#include "app/StartOptions.h"
#include "engine/Engine.h"
#include "sandbox/SandboxBackend.h"
#include "sandbox/sdk/SandboxAccountSdk.h"

/// One run of the game: the data folder and its log, the settings, the engine and the first scene. Everything
/// is torn down in the reverse order of building.
class GameProcess {
public:
    /// Throws an exception whose message tells the user what is wrong; nothing has started then.
    explicit GameProcess(const StartOptions& options);
    ~GameProcess();

    Engine& GetEngine() { return *engine; }
    const AppSettings& Settings() const { return settings; }

    /// Runs frames until something asks the engine to quit.
    void Run();

    /// The local stand-in backend; null when the settings name a backend of their own.
    SandboxBackend* Sandbox() const { return sandbox.get(); }

private:
    static EngineOptions MakeEngineOptions(const StartOptions& options, const AppSettings& settings);

    /// Starts the local backend and the account SDK that stands beside it, and points the settings at it; with
    /// `keepsRequests` the backend keeps a log of the requests it receives.
    void StartSandbox(const std::string& dataFolder, bool keepsRequests);

    /// Hands the network what it needs to reach and trust the backend.
    void ConnectBackend() const;

    std::unique_ptr<LogFile> log;
    AppSettings settings;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<SandboxBackend> sandbox;
    std::shared_ptr<SandboxAccountSdk> sandboxSdk;
};
