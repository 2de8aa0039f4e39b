#pragma once

#include "engine/base/Fields.h"
#include "game/bridge/SdkDataSet.h"
#include "game/bridge/SdkSingletonTemplate.h"

#include <functional>

/// The keys of the first-time flags and of the login result in the preferences.
class ADHandler {
public:
    static constexpr std::string_view ADTAB = "AdData";
    static constexpr std::string_view OpenidData = "OpenidData";
};

/// The SDK's records in the device's preferences, each a JSON object under its key. Every read parses afresh:
/// callers change the copy they get and write it back. Main thread only.
class SdkLocalCacal final : public SdkSingletonTemplate<SdkLocalCacal> {
public:
    static constexpr std::string_view sdkLocalKey = "sdklocal";

    /// The login state; a fresh record (eCPM -1) when none is stored.
    SdkDataSet GetSdkData() const { return GetAnyData<SdkDataSet>(sdkLocalKey); }

    /// Stores the login state and saves the preferences at once.
    void SetSdkData(const SdkDataSet& data) { SetAnyData(sdkLocalKey, data); }

    /// The record under the key. A missing or empty value gives a fresh record; so does one that is not JSON of
    /// this record, with an error line, and the stored text stays as it is until the next write.
    template <Record T>
    T GetAnyData(std::string_view key) const {
        T record{};
        ReadRecord(key, [&record](const Json& json) { record = FromJson<T>(json); });
        return record;
    }

    template <Record T>
    T GetAnyData() const {
        return GetAnyData<T>(sdkLocalKey);
    }

    /// Stores the record as JSON under the key and saves the preferences at once.
    template <Record T>
    void SetAnyData(std::string_view key, const T& value) {
        Write(key, ToJson(value).ToString());
    }

    template <Record T>
    void SetAnyData(const T& value) {
        SetAnyData(sdkLocalKey, value);
    }

    /// Deletes the key, without saving.
    void ClearData(std::string_view key);
    void ClearSdkData() { ClearData(sdkLocalKey); }

private:
    friend SdkPlainSingleton<SdkLocalCacal, SdkSingletonTemplate<SdkLocalCacal>>;
    SdkLocalCacal() = default;

    /// Hands the stored JSON to `read`, when there is any; logs a stored text that does not fit.
    void ReadRecord(std::string_view key, const std::function<void(const Json&)>& read) const;
    void Write(std::string_view key, const std::string& text);
};
