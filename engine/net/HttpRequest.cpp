#include "engine/net/HttpRequest.h"

#include "engine/base/Format.h"

#include <algorithm>
#include <cctype>

namespace {

/// The characters that a header name may hold.
bool IsTokenCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) ||
           std::string_view("!#$%&'*+-.^_`|~").find(character) != std::string_view::npos;
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

} // namespace

std::optional<std::string> FindRequestProblem(const HttpRequest& request) {
    for (const HttpHeader& header : request.headers) {
        if (HasLineBreak(header.name) || HasLineBreak(header.value))
            return Format("the header \"{0}\" holds a line break",
                          header.name.substr(0, header.name.find_first_of("\r\n")));
        if (header.name.empty() || !std::ranges::all_of(header.name, IsTokenCharacter))
            return Format("\"{0}\" is not a header name", header.name);
    }
    if (!request.url.starts_with("https://"))
        return Format("\"{0}\" is not an HTTPS address", request.url);
    if (HasLineBreak(request.url) || request.url.find(' ') != std::string::npos)
        return Format("the address \"{0}\" holds a space or a line break", request.url);
    return std::nullopt;
}
