/*
 * Answers a table request by matching the name against a fixed list, then reading and parsing that
 * table's file and wrapping its rows in the reply envelope. Reply leaves every check to Rows, so
 * what it wraps is already known to be a list of objects.
 */
#include "sandbox/backend/ServerTables.h"

#include "engine/base/Files.h"
#include "sandbox/backend/Refusal.h"

#include <algorithm>
#include <array>

namespace {

// Only these names reach the file system, so a request cannot name another file.
constexpr std::array<std::string_view, 10> names = {
    "ad_config",         "CloudConfig",   "ClearConfig",    "LuckGiftDraw", "FreshGuideConfig",
    "ClearRewardConfig", "GeneralConfig", "FunctionConfig", "TextConfig",   "LuckGiftConfig"};

Refusal Damaged(std::string_view name, std::string_view why) {
    return Refusal(500, "The table " + std::string(name) + " is damaged: " + std::string(why));
}

} // namespace

Json ServerTables::Rows(std::string_view name) const {
    if (std::find(names.begin(), names.end(), name) == names.end())
        throw Refusal(404, "There is no table named \"" + std::string(name) + "\"");
    const auto text = ReadFile(folder + "/" + std::string(name) + ".json");
    if (!text)
        throw Damaged(name, "its file cannot be read");
    Json rows;
    try {
        rows = Json::Parse(*text);
    } catch (const JsonError& error) {
        // The parser's own message goes into the 500, which tells a broken edit from a file that
        // cannot be read.
        throw Damaged(name, error.what());
    }
    if (!rows.IsArray())
        throw Damaged(name, "it is not a list of rows");
    // An empty list passes, so a table may have no rows.
    for (const Json& row : rows.AsArray())
        if (!row.IsObject())
            throw Damaged(name, "a row is not an object");
    return rows;
}

Json ServerTables::Reply(std::string_view name) const {
    Json data;
    data.Set(name, Rows(name));
    return Json::Object{{"status", 200}, {"message", ""}, {"data", std::move(data)}};
}
