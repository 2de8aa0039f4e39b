#pragma once

#include "app/AppSettings.h"
#include "app/LogFile.h"
#include "app/StartOptions.h"
#include "engine/Engine.h"

/// One run of the game: the data folder and its log, the settings, the engine and the first scene. Everything
/// is torn down in the reverse order of building.
class GameProcess {
public:
    /// Throws an exception whose message tells the user what is wrong; nothing has started then.
    explicit GameProcess(const StartOptions& options);

    Engine& GetEngine() { return *engine; }
    const AppSettings& Settings() const { return settings; }

    /// Runs frames until something asks the engine to quit.
    void Run();

private:
    static EngineOptions MakeEngineOptions(const StartOptions& options, const AppSettings& settings);

    std::unique_ptr<LogFile> log;
    AppSettings settings;
    std::unique_ptr<Engine> engine;
};
