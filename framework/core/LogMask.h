#pragma once

#include <string>
#include <string_view>

/// Keeps secrets out of the log. Every line that shows a request, a reply or an SDK answer goes through `Hide`.
namespace LogMask {

/// What a hidden value is replaced by.
inline constexpr std::string_view mask = "***";

/// True for the keys whose values are never logged: "st", "access_token" and "token".
bool IsSecretKey(std::string_view key);

/// The text with the value of every secret key replaced by `mask`: in JSON (`"st":"abc"` and `"token":12`, also
/// inside a JSON text that is itself a quoted string) and in query strings (`?st=abc&`). A value that is an
/// object or a list is hidden whole. Everything else stays as it is.
std::string Hide(std::string_view text);

} // namespace LogMask
