/*
 * Appends each event to a file as one line of JSON. The line is built before the lock is taken, so
 * the lock covers just the size check, the move and the append.
 */
#include "sandbox/sdk/SandboxAnalytics.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"

#include <filesystem>
#include <fstream>

SandboxAnalytics::SandboxAnalytics(std::string dataFolder, int64_t maxBytes)
    : path(std::move(dataFolder) + "/analytics.jsonl"), maxBytes(maxBytes) {}

namespace {

Json PropertiesOf(const std::string& event, const std::string& text) {
    if (text.empty())
        return Json::Object{};
    try {
        Json properties = Json::Parse(text);
        if (properties.IsObject())
            return properties;
    } catch (const JsonError&) {
    }
    Log::Warning("The analytics event {0} came with properties that are not a JSON object", event);
    return Json::Object{};
}

} // namespace

void SandboxAnalytics::Track(const std::string& event, const std::string& properties) {
    const std::string line =
        Json(Json::Object{{"event", event}, {"properties", PropertiesOf(event, properties)}}).ToString() + "\n";
    const std::lock_guard lock(mutex);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // The new line counts too: with a bound of 100, a file of 90 bytes takes a line of 10 but
    // moves before one of 11. Before the first event there is no file, so file_size sets the error
    // and nothing is moved.
    if (!error && static_cast<int64_t>(size + line.size()) > maxBytes)
        std::filesystem::rename(path, path + ".old", error);
    std::ofstream file(path, std::ios::app | std::ios::binary);
    file << line;
    if (!file)
        Log::Warning("The analytics event {0} could not be written to {1}", event, path);
}
