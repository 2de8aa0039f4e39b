#pragma once

#include "engine/base/Service.h"

#include <cstdint>
#include <map>
#include <string>
#include <variant>

/// Texts and whole numbers by key, kept in "preferences.json" in the data folder, which only the user may read.
/// A save writes a new file, syncs it and renames it over the old one, so that a kill at any moment leaves the
/// old file or the new one. The engine also saves when the application pauses and when it quits.
class Preferences : public Service<Preferences> {
public:
    static constexpr std::string_view fileName = "preferences.json";

    /// Reads the file when there is one. A damaged file is set aside under a new name, never overwritten, with
    /// one warning, and the preferences start empty.
    explicit Preferences(const std::string& folder);

    /// The text under the key; `fallback` when the key is absent or holds a number.
    std::string GetString(const std::string& key, const std::string& fallback = "") const;

    /// The number under the key; `fallback` when the key is absent or holds a text.
    int GetInt(const std::string& key, int fallback = 0) const;

    void SetString(const std::string& key, std::string value);
    void SetInt(const std::string& key, int value);

    bool HasKey(const std::string& key) const { return values.contains(key); }
    void DeleteKey(const std::string& key);

    /// Deletes every key; the deletion reaches the disk with the next save.
    void DeleteAll();

    /// Writes the file when something has changed since it was read or last saved. Throws `std::system_error`.
    /// Keys are written in sorted order.
    void Save();

private:
    void Load();
    void SetAside(const std::string& problem);

    std::string path;
    std::map<std::string, std::variant<std::string, int>> values;
    bool hasChanges = false;

    /// Set when a damaged file could not be moved away, so that a save never overwrites it.
    bool isStuck = false;
};
