#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "sandbox/SandboxBackend.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

/// A backend on a fresh data folder and a manual clock, with a plain HTTPS client that trusts its authority.
class BackendFixture : public testing::Test {
protected:
    /// Noon UTC on 15 January 2030.
    static constexpr double startTime = 1894708800;
    static constexpr int64_t uid = 1000001;

    BackendFixture();

    /// Starts the backend again on the same data folder.
    void Restart();

    struct Reply {
        int httpStatus = 0;
        Json body;
    };

    Reply Post(const std::string& path, const Json& body, int64_t user = uid);
    Reply PostText(const std::string& path, const std::string& body, int64_t user = uid);
    Reply Get(const std::string& path, int64_t user = uid);

    /// A token as the game makes it: {"uid":...,"time":...} under the key, in Base64.
    std::string Token(int64_t user = uid, std::optional<double> time = std::nullopt, std::string key = {}) const;

    void LogIn(int64_t user = uid);

    /// Plays the current stage: posts one clear's score, then passes it as the board does at a level's end.
    Reply PassStage();

    Json Record();

    Reply Send(bool post, const std::string& path, const std::string& body, int64_t user);

    /// Copies the shipped rules and tables into a folder of the test, to be damaged there.
    std::string CopyAssets();

    LogWatch log;
    TemporaryFolder folder;
    Clock clock{startTime};
    std::string assets;
    SandboxBackend backend;
};
