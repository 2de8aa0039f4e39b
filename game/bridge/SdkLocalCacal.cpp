#include "game/bridge/SdkLocalCacal.h"

#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"
#include "game/bridge/SecretMask.h"

void SdkLocalCacal::ClearData(std::string_view key) {
    Preferences::Get().DeleteKey(std::string(key));
}

void SdkLocalCacal::ReadRecord(std::string_view key, const std::function<void(const Json&)>& read) const {
    const std::string text = Preferences::Get().GetString(std::string(key));
    if (text.empty())
        return;
    try {
        read(Json::Parse(text));
    } catch (const JsonError& error) {
        // The message may quote the stored text, which can hold a token.
        Log::Error("The stored record \"{0}\" is damaged, so a fresh one is used: {1}", key,
                   SecretMask::Apply(error.what()));
    }
}

void SdkLocalCacal::Write(std::string_view key, const std::string& text) {
    Preferences& preferences = Preferences::Get();
    preferences.SetString(std::string(key), text);
    preferences.Save();
}
