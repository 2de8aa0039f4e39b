#pragma once

#include "engine/base/Format.h"
#include "engine/base/Math.h"

#include <string>
#include <string_view>

/// Log lines in colour, for reading in a rich-text log view.
class DebugHelper {
public:
    static void Log(std::string_view message);

    /// Logs "<color=#RRGGBB>message</color>"; the alpha is left out.
    static void Log(std::string_view message, ::Color color);

    /// Formats `msg` with the arguments, when there are any and `msg` is not empty, and logs it in colour.
    template <class... Arguments>
    static void Log(std::string_view msg, ::Color color, const Arguments&... args) {
        if constexpr (sizeof...(Arguments) == 0)
            Log(msg, color);
        else
            Log(msg.empty() ? std::string() : Format(msg, args...), color);
    }

    /// Six upper-case hexadecimal digits: red, green and blue, each rounded to 0 to 255.
    static std::string ToRgbHex(::Color color);
};
