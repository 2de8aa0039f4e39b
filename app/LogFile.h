#pragma once

#include "engine/base/Log.h"

#include <cstdio>
#include <string>

/// Writes the log to a file while it lives, and warnings and errors to standard error too. A file that has grown
/// past a few megabytes is moved aside to "<name>.1" first.
class LogFile final : LogSink {
public:
    /// Throws `std::runtime_error` when the file cannot be opened.
    explicit LogFile(const std::string& path);
    LogFile(const LogFile&) = delete;
    ~LogFile() override;

private:
    void Write(LogLevel level, std::string_view line) override;

    std::FILE* file = nullptr;
};
