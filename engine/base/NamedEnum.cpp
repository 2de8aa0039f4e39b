/*
 * Parses an enumeration's declaration text into name and value pairs, which both lookups scan in
 * declaration order, so the first of several equal values gives the name.
 */
#include "engine/base/NamedEnum.h"

#include "engine/base/Format.h"

#include <stdexcept>

EnumInfo::EnumInfo(std::string_view declaration) {
    int next = 0;
    for (const std::string_view member : Split(declaration, ',')) {
        const std::vector<std::string_view> sides = Split(member, '=');
        if (sides.size() == 2) {
            const std::optional<int> value = ParseInt(sides[1]);
            if (!value)
                throw std::invalid_argument(Format("The enumeration member '{0}' has no whole number", Trim(member)));
            // Later members count on from here: "Left, Right = 10, Top" gives 0, 10, 11.
            next = *value;
        }
        // The names are views, so the declaration's text must outlive this object.
        members.push_back({Trim(sides[0]), next++});
    }
}

std::optional<std::string_view> EnumInfo::NameOf(int value) const {
    for (const Member& member : members)
        if (member.value == value)
            return member.name;
    return std::nullopt;
}

std::optional<int> EnumInfo::ValueOf(std::string_view name) const {
    for (const Member& member : members)
        if (member.name == name)
            return member.value;
    return std::nullopt;
}
