// Writes the hundred player avatars, "Frame 1.svg" to "Frame 100.svg", each combined from a few pieces: a
// background, a face, a hair style and an accessory. The same index always gives the same avatar.

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

// The sizes of these lists are the divisors in Avatar, so adding or removing an entry changes the
// look of existing avatars, not just of new ones.
constexpr std::array backgrounds{"#8fd0ff", "#ffb8a8", "#c8f5a8", "#e0c8ff",
                                 "#ffe27a", "#a8f0e0", "#ffc8e8", "#d8d8f8"};
constexpr std::array skins{"#ffe2c8", "#f7cfa8", "#e8b48a", "#c98e62"};
constexpr std::array hairColours{"#3a2a1e", "#7a4a22", "#e8b040", "#2a2a3a", "#c8502a"};

// Gives the SVG shapes of one hair style, laid out for the 128 by 128 view box and the face circle
// that Avatar draws.
std::string Hair(int style, const char* colour) {
    const std::string fill = std::string("fill=\"") + colour + "\"";
    switch (style) {
    case 0: // short
        return "<path d=\"M26 52 C26 28 42 20 64 20 C86 20 102 28 102 52 C92 40 76 36 64 36 C52 36 36 40 26 52 Z\" " +
               fill + "/>";
    case 1: // long
        return "<path d=\"M22 96 C16 60 24 22 64 20 C104 22 112 60 106 96 L94 96 C96 70 92 44 64 40 C36 44 32 70 34 96 "
               "Z\" " +
               fill + "/>";
    case 2: // bun
        return "<circle cx=\"64\" cy=\"18\" r=\"14\" " + fill +
               "/><path d=\"M28 50 C28 30 44 24 64 24 C84 24 100 30 100 50 C88 40 40 40 28 50 Z\" " + fill + "/>";
    // The cap has two reds of its own and ignores the colour passed in.
    case 3: // cap
        return "<path d=\"M24 50 C24 26 44 18 64 18 C84 18 104 26 104 50 Z\" fill=\"#e8402e\"/><path d=\"M60 50 L116 "
               "50 C116 58 108 60 100 58 L60 58 Z\" fill=\"#b8201a\"/>";
    // Avatar passes styles 0 to 4, so this is style 4.
    default: // curls
        return "<circle cx=\"40\" cy=\"36\" r=\"14\" " + fill + "/><circle cx=\"64\" cy=\"26\" r=\"16\" " + fill +
               "/><circle cx=\"88\" cy=\"36\" r=\"14\" " + fill + "/>";
    }
}

std::string Accessory(int kind) {
    switch (kind) {
    // The lenses have the same centres as the eyes in Avatar, (50, 66) and (78, 66), so the two
    // must be moved together.
    case 0:
        return "<circle cx=\"50\" cy=\"66\" r=\"10\" fill=\"none\" stroke=\"#2a2a3a\" stroke-width=\"3\"/><circle "
               "cx=\"78\" cy=\"66\" r=\"10\" fill=\"none\" stroke=\"#2a2a3a\" stroke-width=\"3\"/><path d=\"M60 66 L68 "
               "66\" stroke=\"#2a2a3a\" stroke-width=\"3\"/>";
    case 1:
        return "<ellipse cx=\"42\" cy=\"80\" rx=\"7\" ry=\"4\" fill=\"#ff8f8f\" opacity=\"0.7\"/><ellipse cx=\"86\" "
               "cy=\"80\" rx=\"7\" ry=\"4\" fill=\"#ff8f8f\" opacity=\"0.7\"/>";
    case 2:
        return "<path d=\"M92 40 L100 30 L108 40 L100 50 Z\" fill=\"#ffd23c\"/>";
    // Kind 3 adds nothing, which leaves some avatars without an accessory.
    default:
        return "";
    }
}

// 37 and 100 have no common factor, so the numbers 1 to 100 give each index from 0 to 99 exactly
// once: 1 gives 37, 2 gives 74, 3 gives 11 and 100 gives 0.
std::string Avatar(int number) {
    // Neighbouring numbers should not look alike, so the pieces are chosen by a shuffled index.
    const int index = number * 37 % 100;
    // The differing divisors keep the pieces from changing in step. For number 1 the index is 37:
    // background 37 % 8 = 5, skin 12 % 4 = 0, hair colour 18 % 5 = 3, hair style 5 % 5 = 0
    // (short), accessory 7 % 4 = 3 (none), and an odd index gives the open mouth.
    const char* background = backgrounds[index % backgrounds.size()];
    const char* skin = skins[index / 3 % skins.size()];
    const char* hairColour = hairColours[index / 2 % hairColours.size()];
    const int hairStyle = index / 7 % 5;
    const int accessory = index / 5 % 4;
    const bool isSmiling = index % 2 == 0;
    // Later shapes cover earlier ones, so the order matters: background, shoulders, face, hair,
    // then eyes, mouth and accessory, which the hair therefore cannot hide.
    return std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"128\" viewBox=\"0 0 128 "
                       "128\">\n<rect x=\"0\" y=\"0\" width=\"128\" height=\"128\" rx=\"28\" fill=\"") +
           background + "\"/>\n<path d=\"M20 128 C20 104 40 96 64 96 C88 96 108 104 108 128 Z\" fill=\"#ffffff\" " +
           "opacity=\"0.8\"/>\n<circle cx=\"64\" cy=\"64\" r=\"38\" fill=\"" + skin + "\"/>\n" +
           Hair(hairStyle, hairColour) + "\n<circle cx=\"50\" cy=\"66\" r=\"4.5\" fill=\"#2a2018\"/>" +
           "<circle cx=\"78\" cy=\"66\" r=\"4.5\" fill=\"#2a2018\"/>\n" +
           (isSmiling ? "<path d=\"M52 82 C58 90 70 90 76 82\" stroke=\"#8a3a2a\" stroke-width=\"4\" "
                        "stroke-linecap=\"round\" fill=\"none\"/>"
                      : "<ellipse cx=\"64\" cy=\"84\" rx=\"6\" ry=\"4\" fill=\"#c85a4a\"/>") +
           "\n" + Accessory(accessory) + "\n</svg>\n";
}

} // namespace

// Returns 2 for a wrong number of arguments, 1 at the first file that fails, and 0 once all
// hundred are written. Files written before a failure stay.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    for (int number = 1; number <= 100; ++number) {
        const std::string path = std::string(argv[1]) + "/Frame " + std::to_string(number) + ".svg";
        // The stream does not create folders, so FOLDER must exist already; otherwise the open
        // fails, and the check below reports the first file.
        std::ofstream out(path);
        out << Avatar(number);
        if (!out) {
            std::fprintf(stderr, "avatargen: %s cannot be written\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
