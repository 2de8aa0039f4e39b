#pragma once

#include "engine/base/NamedEnum.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

/// Conversions between the members of a named enumeration, their names and their values.
class EnumTools {
public:
    /// What `EnumTypeConvertInt` gives for a value that is no named member, such as a combination of flags.
    static constexpr int notAMember = -999999999;

    template <NamedEnum T>
    static int EnumTypeConvertInt(T ParameterEnum) {
        return EnumInfo::Of<T>().NameOf(static_cast<int>(ParameterEnum)) ? static_cast<int>(ParameterEnum) : notAMember;
    }

    /// Empty for a value that is no named member.
    template <NamedEnum T>
    static std::string EnumTypeConvertString(T ParameterEnum) {
        return std::string(EnumName(ParameterEnum));
    }

    /// The name of the first member with that value, in ascending order of value.
    template <NamedEnum T>
    static std::optional<std::string> GetEnumName(int ParameterEnumValue) {
        const auto name = EnumInfo::Of<T>().NameOf(ParameterEnumValue);
        return name ? std::optional<std::string>(*name) : std::nullopt;
    }

    template <NamedEnum T>
    static std::optional<T> GetEnumValue(std::string_view ParameterEnumName) {
        const auto value = EnumInfo::Of<T>().ValueOf(ParameterEnumName);
        return value ? std::optional<T>(static_cast<T>(*value)) : std::nullopt;
    }

    /// In ascending order of value.
    template <NamedEnum T>
    static std::vector<T> GetEnumValues() {
        std::vector<T> values;
        for (const EnumInfo::Member& member : EnumInfo::Of<T>().Members())
            values.push_back(static_cast<T>(member.value));
        std::ranges::stable_sort(values);
        return values;
    }

    template <NamedEnum T>
    static std::optional<T> ValueConvertEnumType(int value) {
        return EnumInfo::Of<T>().NameOf(value) ? std::optional<T>(static_cast<T>(value)) : std::nullopt;
    }
};
