#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose members can be found by name. Values, where given, are decimal literals.
///
///     NAMED_ENUM(Side, Left, Right = 10);
#define NAMED_ENUM(Name, ...) DECLARE_NAMED_ENUM(constexpr, Name, __VA_ARGS__)

/// The same inside a class.
#define NAMED_MEMBER_ENUM(Name, ...) DECLARE_NAMED_ENUM(friend constexpr, Name, __VA_ARGS__)

#define DECLARE_NAMED_ENUM(specifiers, Name, ...)                                                                      \
    enum class Name;                                                                                                   \
    [[maybe_unused]] specifiers std::string_view EnumDeclaration(Name) {                                               \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    enum class Name { __VA_ARGS__ }

template <class T>
concept NamedEnum = requires(T member) {
    EnumDeclaration(member);
};

/// The members of an enumeration, in declaration order.
class EnumInfo {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    /// Throws `std::invalid_argument` for a member whose value is not a whole number.
    explicit EnumInfo(std::string_view declaration);

    template <NamedEnum T>
    static const EnumInfo& Of() {
        static const EnumInfo info(EnumDeclaration(T{}));
        return info;
    }

    const std::vector<Member>& Members() const { return members; }
    std::optional<std::string_view> NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Member> members;
};

/// Empty for a value that is not a member.
template <NamedEnum T>
std::string_view EnumName(T member) {
    return EnumInfo::Of<T>().NameOf(static_cast<int>(member)).value_or("");
}
