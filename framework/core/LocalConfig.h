#pragma once

#include "engine/base/Fields.h"
#include "framework/core/SingletonTemplate.h"

/// Logs the application's and the engine's versions when it is made.
class LocalConfig : public SingletonTemplate<LocalConfig> {
public:
    void Init() override;
    void ShowAppInfo() {}
};

/// The build's settings as an editor keeps them; nothing reads them while the game runs.
struct LocalConfigScriptable {
    std::string buildVersion;
    bool isDebug = false;
    Vec2 canvasResolution{640, 1366};
    FIELDS(buildVersion, isDebug, canvasResolution)
};
