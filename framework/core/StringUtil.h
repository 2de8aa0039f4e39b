#pragma once

#include <string>

class Text;

/// Text lookup by id; the game's text table lives with its screens, so this one knows no texts.
class StringUtil {
public:
    /// Always empty.
    template <class... Arguments>
    static std::string GetTextLanguage(int /*id2*/, const Arguments&... /*arges*/) {
        return {};
    }

    /// Leaves the label as it is: screens fill their labels from the game's own table.
    static void GetTextLanguage(Text& /*text*/, int /*id2*/) {}
};
