/*
 * Turns the texts of a command's input fields into one preference string and back, with the
 * separator between neighbouring texts.
 */
#include "framework/gm/GMLocalStore.h"

#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"

std::vector<std::string> GMLocalStore::LoadData(const std::string& key) const {
    const std::string stored = Preferences::Get().GetString(key);
    std::vector<std::string> texts;
    // Without this return, the loop would give one empty text instead of none.
    if (stored.empty())
        return texts;
    size_t start = 0;
    while (true) {
        const size_t bar = stored.find(separator, start);
        // Empty pieces are kept, so "a||b" gives "a", "" and "b". For the last piece bar is npos,
        // and the resulting count exceeds what is left, so substr takes the rest.
        texts.push_back(stored.substr(start, bar - start));
        if (bar == std::string::npos)
            return texts;
        start = bar + 1;
    }
}

void GMLocalStore::SaveData(const std::string& key, const std::vector<std::string>& texts) {
    std::string joined;
    for (size_t i = 0; i < texts.size(); ++i)
        joined += (i ? std::string(1, separator) : std::string()) + texts[i];
    Log::Info("d::{0}", joined);
    Preferences::Get().SetString(key, joined);
}
