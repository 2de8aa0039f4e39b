#pragma once

#include "engine/base/Fields.h"
#include "framework/core/SingletonTemplate.h"

#include <string>

/// Values kept on the device in the preferences, as plain text or as any record in JSON. Every write saves the
/// preferences to disk at once; a failing save throws `std::system_error`. Main thread only.
class LocalStore : public SingletonTemplate<LocalStore> {
public:
    static void SetStringValue(const std::string& key, const std::string& content);

    /// The stored text; empty when the key is absent.
    static std::string GetStringValue(const std::string& key);

    bool IsHasKey(const std::string& key) const;

    /// Deletes the key; the deletion reaches the disk with the next save.
    void ClearData(const std::string& key);

    /// The record under the key, read by field names; a new default record when the key is absent or its text
    /// empty. Throws `JsonError` when the text is not JSON or does not fit the record.
    template <class T>
    T GetAnyData(const std::string& key) const {
        const Json json = ReadJson(key);
        return json.IsNull() ? T{} : FromJson<T>(json);
    }

    /// Stores the JSON form of the record, every field in declaration order.
    template <class T>
    void SetAnyData(const std::string& key, const T& t) {
        SetStringValue(key, ToJson(t).ToString());
    }

private:
    /// Null when the key is absent or its text empty.
    static Json ReadJson(const std::string& key);
};
