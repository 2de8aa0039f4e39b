/*
 * Holds the preferences in memory and moves them to and from one JSON file. Construction loads the
 * file; setters and deletions touch only the map and raise a flag, and Save writes the whole map
 * when that flag is set. A file that cannot be understood is renamed out of the way, and if that
 * fails, saving is off for the life of the object.
 */
#include "engine/storage/Preferences.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

#include <cstdio>
#include <filesystem>

Preferences::Preferences(const std::string& folder) : path(folder + '/' + std::string(fileName)) {
    Load();
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    const auto found = values.find(key);
    // `get_if` gives null for a value of the other type, so a number stored under the key leads to
    // the fallback.
    const auto* text = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? *text : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    const auto found = values.find(key);
    const int* number = found == values.end() ? nullptr : std::get_if<int>(&found->second);
    return number ? *number : fallback;
}

void Preferences::SetString(const std::string& key, std::string value) {
    values[key] = std::move(value);
    hasChanges = true;
}

void Preferences::SetInt(const std::string& key, int value) {
    values[key] = value;
    hasChanges = true;
}

void Preferences::DeleteKey(const std::string& key) {
    // The erase stands first so that it runs even when changes are already pending; a missing key
    // leaves the flag as it was.
    hasChanges = values.erase(key) > 0 || hasChanges;
}

void Preferences::DeleteAll() {
    // Has to look before the map is cleared.
    hasChanges = !values.empty() || hasChanges;
    values.clear();
}

void Preferences::Save() {
    if (!hasChanges || isStuck)
        return;
    Json::Object members;
    for (const auto& [key, value] : values)
        members.push_back({key, std::visit([](const auto& item) { return Json(item); }, value)});
    WriteFileAtomically(path, Json(std::move(members)).ToString());
    // Reached only when the write did not throw, so after a failure the next save tries again.
    hasChanges = false;
}

void Preferences::Load() {
    const std::optional<std::string> text = ReadFile(path);
    if (!text)
        return;
    try {
        const Json file = Json::Parse(*text);
        for (const Json::Member& member : file.AsObject()) {
            // Stored directly and not through the setters, so that loading does not count as a
            // change.
            if (member.value.IsString())
                values[member.key] = member.value.AsString();
            else if (member.value.IsNumber())
                values[member.key] = member.value.AsInt();
            else
                throw JsonError(Format("\"{0}\" holds neither a text nor a whole number", member.key));
        }
    } catch (const JsonError& error) {
        // Drops the members read before the error: a file counts as a whole or not at all.
        values.clear();
        SetAside(error.what());
    }
}

/// Keeps the damaged file for whoever wants to look at it, under the first free name.
void Preferences::SetAside(const std::string& problem) {
    std::string aside = path + ".damaged";
    // The names tried are ".damaged", ".damaged-2", ".damaged-3" and so on. A rename can replace
    // an existing file, so a taken name must be passed over.
    for (int number = 2; std::filesystem::exists(aside); ++number)
        aside = Format("{0}.damaged-{1}", path, number);
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        Log::Warning("The preferences file {0} is damaged ({1}) and cannot be set aside; the game starts with "
                     "defaults and saves nothing",
                     path, problem);
        isStuck = true;
        return;
    }
    Log::Warning("The preferences file {0} is damaged ({1}); it is kept as {2} and the game starts with defaults", path,
                 problem, aside);
}
