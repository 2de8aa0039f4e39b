/*
 * Passes keyed text to and from the engine's preferences; the typed record accessors come down to
 * these same string calls.
 */
#include "framework/core/LocalStore.h"

#include "engine/storage/Preferences.h"

void LocalStore::SetStringValue(const std::string& key, const std::string& content) {
    Preferences& preferences = Preferences::Get();
    preferences.SetString(key, content);
    preferences.Save();
}

std::string LocalStore::GetStringValue(const std::string& key) {
    return Preferences::Get().GetString(key);
}

bool LocalStore::IsHasKey(const std::string& key) const {
    return Preferences::Get().HasKey(key);
}

void LocalStore::ClearData(const std::string& key) {
    // A later SetStringValue for any key also brings this deletion to disk.
    Preferences::Get().DeleteKey(key);
}

Json LocalStore::ReadJson(const std::string& key) {
    const std::string text = GetStringValue(key);
    return text.empty() ? Json() : Json::Parse(text);
}
