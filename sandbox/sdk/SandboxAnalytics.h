#pragma once

#include <cstdint>
#include <mutex>
#include <string>

/// The analytics service of the sandbox: each event is one line `{"event":...,"properties":{...}}` of
/// `analytics.jsonl`. When a line would take the file past `maxBytes`, the file moves to `analytics.jsonl.old`
/// (replacing the one before) and a new one starts, so the two together stay within twice the bound. Safe from
/// any thread.
class SandboxAnalytics {
public:
    static constexpr int64_t defaultMaxBytes = 1 << 20;

    explicit SandboxAnalytics(std::string dataFolder, int64_t maxBytes = defaultMaxBytes);

    /// `properties` is JSON text of an object; anything else is kept as an empty object, with a warning.
    void Track(const std::string& event, const std::string& properties);

    std::string Path() const { return path; }

private:
    const std::string path;
    const int64_t maxBytes;
    std::mutex mutex;
};
