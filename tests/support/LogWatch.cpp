/*
 * Keeps every log line, and errors in a second list as well. TakeErrors strikes expected ones from
 * that list, and what remains at destruction fails the test.
 */
#include "tests/support/LogWatch.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Holds a view of the text, so the predicate must not outlive the caller's string.
auto Containing(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

} // namespace

LogWatch::~LogWatch() {
    // Detached first, because the loop reads the list without the lock.
    Log::Detach(*this);
    for (const std::string& line : unclaimedErrors)
        ADD_FAILURE() << "Unexpected error in the log: " << line;
}

int LogWatch::TakeErrors(std::string_view text) {
    const std::lock_guard lock(mutex);
    return static_cast<int>(std::erase_if(unclaimedErrors, Containing(text)));
}

int LogWatch::Count(std::string_view text) const {
    const std::lock_guard lock(mutex);
    return static_cast<int>(std::ranges::count_if(lines, Containing(text)));
}

void LogWatch::Write(LogLevel level, std::string_view line) {
    const std::lock_guard lock(mutex);
    lines.emplace_back(line);
    if (level == LogLevel::Error)
        unclaimedErrors.emplace_back(line);
}
