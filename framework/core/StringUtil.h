#pragma once

#include <string>

/// Text lookup by id; the game's text table lives with its screens, so this one knows no texts.
class StringUtil {
public:
    /// Always empty.
    template <class... Arguments>
    static std::string GetTextLanguage(int /*id2*/, const Arguments&... /*arges*/) {
        return {};
    }
};
