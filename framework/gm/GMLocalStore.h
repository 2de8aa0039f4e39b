#pragma once

#include "framework/core/SingletonTemplate.h"

#include <string>
#include <vector>

/// The remembered inputs of the console's commands, in the preferences: under the command's name, the texts of
/// its input fields joined by "|".
class GMLocalStore : public SingletonTemplate<GMLocalStore> {
public:
    static constexpr char separator = '|';

    /// The stored texts; none when nothing, or the empty text, is stored.
    std::vector<std::string> LoadData(const std::string& key) const;

    /// Stores the texts joined, logged as "d::" and the joined text. The preferences reach the disk at their next
    /// save.
    void SaveData(const std::string& key, const std::vector<std::string>& texts);
};
