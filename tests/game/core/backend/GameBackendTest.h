#pragma once

#include "engine/base/Clock.h"
#include "sandbox/SandboxBackend.h"
#include "tests/support/EngineTest.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

/// Every request that the game sends, as "GET path" or "POST path", in the order of sending.
class RequestLog final : LogSink {
public:
    RequestLog() { Log::Attach(*this); }
    ~RequestLog() override { Log::Detach(*this); }

    std::vector<std::string> Take();

private:
    void Write(LogLevel level, std::string_view line) override;

    std::mutex mutex;
    std::vector<std::string> requests;
};

/// A stepped engine whose game talks to the sandbox backend on loopback.
class GameBackendTest : public EngineTest {
protected:
    /// `files` replace the sandbox's shipped files of the same name: "tables/NAME.json" is a server table as a JSON
    /// list of rows, "economy.json" the backend's rules.
    explicit GameBackendTest(const std::vector<std::pair<std::string, std::string>>& files = {});
    ~GameBackendTest() override;

    /// Runs frames until the requests in flight have settled, 600 at most.
    void Settle();

    /// Dispatches the task queue once a frame until it is empty, 600 frames at most; `eachFrame` runs after each.
    void RunQueue(const std::function<void()>& eachFrame = {});

    RequestLog requests;
    Clock backendClock{startTime};
    SandboxBackend backend;
};
