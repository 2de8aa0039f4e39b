#include "app/LogFile.h"

#include "engine/base/Clock.h"

#include <filesystem>
#include <stdexcept>

namespace {

constexpr std::uintmax_t largestLogBytes = 4 << 20;

std::string_view LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "";
}

} // namespace

LogFile::LogFile(const std::string& path) {
    std::error_code ignored;
    if (std::filesystem::file_size(path, ignored) > largestLogBytes && !ignored)
        std::filesystem::rename(path, path + ".1", ignored);
    file = std::fopen(path.c_str(), "a");
    if (!file)
        throw std::runtime_error(Format("the log file {0} cannot be opened", path));
    // Lines name the player's ids: only the user may read them.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 ignored);
    Log::Attach(*this);
}

LogFile::~LogFile() {
    Log::Detach(*this);
    std::fclose(file);
}

void LogFile::Write(LogLevel level, std::string_view line) {
    const DateTime now = DateTime::FromUnixTime(static_cast<double>(std::time(nullptr)));
    std::fprintf(file, "%04d-%02d-%02d %02d:%02d:%02d %-7s %.*s\n", now.year, now.month, now.day, now.hour, now.minute,
                 now.second, LevelName(level).data(), static_cast<int>(line.size()), line.data());
    std::fflush(file);
    if (level != LogLevel::Info)
        std::fprintf(stderr, "%s: %.*s\n", LevelName(level).data(), static_cast<int>(line.size()), line.data());
}
