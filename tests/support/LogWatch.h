#pragma once

#include "engine/base/Log.h"

#include <mutex>

/// Collects the log while it lives. An error line that the test has not claimed fails the test.
class LogWatch final : LogSink {
public:
    LogWatch() { Log::Attach(*this); }
    ~LogWatch() override;

    /// Claims every error line so far that contains the text; returns how many there were.
    int TakeErrors(std::string_view text);

    /// The number of lines of any level that contain the text.
    int Count(std::string_view text) const;

private:
    void Write(LogLevel level, std::string_view line) override;

    mutable std::mutex mutex;
    std::vector<std::string> lines;
    std::vector<std::string> unclaimedErrors;
};
