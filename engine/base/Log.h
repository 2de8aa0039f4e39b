#pragma once

#include "engine/base/Format.h"

#include <exception>

enum class LogLevel { Info, Warning, Error };

/// Receives every log line for as long as it is attached. Calls never overlap, whatever thread logs.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

/// The process's log; safe from any thread. Lines are `Format` patterns. With no sink attached, warnings and
/// errors go to standard error.
namespace Log {

void Write(LogLevel level, std::string_view line);
void Attach(LogSink& sink);
void Detach(LogSink& sink);

/// The number of error lines so far.
int ErrorCount();

template <class... Arguments>
void Info(std::string_view pattern, const Arguments&... arguments) {
    Write(LogLevel::Info, Format(pattern, arguments...));
}

template <class... Arguments>
void Warning(std::string_view pattern, const Arguments&... arguments) {
    Write(LogLevel::Warning, Format(pattern, arguments...));
}

template <class... Arguments>
void Error(std::string_view pattern, const Arguments&... arguments) {
    Write(LogLevel::Error, Format(pattern, arguments...));
}

} // namespace Log

/// Runs a callback on behalf of the frame loop: an exception is logged and the frame goes on.
template <class Callback>
void RunGuarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Error("Unhandled exception: {0}", error.what());
    }
}
