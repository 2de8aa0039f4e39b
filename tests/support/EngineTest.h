#pragma once

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

/// A stepped engine on an empty data folder, with the game's assets and any that the test adds.
class EngineTest : public testing::Test {
protected:
    /// Noon UTC on 15 January 2030.
    static constexpr double startTime = 1894708800;

    using AssetTexts = std::vector<std::pair<std::string, std::string>>;

    /// `extraAssets` are file names with their contents; they replace the game's assets of the same name.
    explicit EngineTest(const AssetTexts& extraAssets = {}, const Action<EngineOptions&>& adjust = {});

    /// Instantiates a template given as text.
    Ref<SceneObject> Build(std::string_view markup, Ref<SceneObject> parent = {});

    void RunFrames(int count);

    LogWatch log;
    TemporaryFolder folder;
    Engine engine;

private:
    EngineOptions MakeOptions(const AssetTexts& extraAssets, const Action<EngineOptions&>& adjust) const;
};
