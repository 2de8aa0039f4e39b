/*
 * Passes each line to the attached sinks under one mutex, which also guards their list; the error
 * count is atomic and needs no lock.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace {

std::mutex mutex;
std::vector<LogSink*> sinks;
std::atomic<int> errorCount = 0;

} // namespace

void Log::Write(LogLevel level, std::string_view line) {
    if (level == LogLevel::Error)
        ++errorCount;
    // Held while the sinks run, so a sink's `Write` must not log, attach or detach.
    const std::lock_guard lock(mutex);
    for (LogSink* sink : sinks)
        sink->Write(level, line);
    if (sinks.empty() && level != LogLevel::Info)
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void Log::Attach(LogSink& sink) {
    const std::lock_guard lock(mutex);
    sinks.push_back(&sink);
}

void Log::Detach(LogSink& sink) {
    const std::lock_guard lock(mutex);
    std::erase(sinks, &sink);
}

int Log::ErrorCount() {
    return errorCount;
}
