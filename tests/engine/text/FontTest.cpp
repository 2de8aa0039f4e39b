/*
 * Expects a Font that cannot be built to throw a FontError whose text names the culprit: the path
 * and the problem for a given file, the face and "font_file" for a search. The last test expects
 * the search to end at a CJK face.
 */
#include "engine/text/Font.h"

#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace {

TEST(FontTest, NamesAFontFileThatCannotBeUsed) {
    const TemporaryFolder folder;
    const std::pair<std::string, std::string> cases[] = {
        {folder / "missing.ttf", "cannot be opened"},
        {folder.Write("notes.ttf", "not a font"), "cannot be read as a font"},
    };
    for (const auto& [file, problem] : cases) {
        try {
            const Font font(file);
            ADD_FAILURE() << file;
        } catch (const FontError& error) {
            EXPECT_THAT(error.what(), testing::AllOf(testing::HasSubstr(file), testing::HasSubstr(problem)));
        }
    }
}

TEST(FontTest, NamesTheFaceThatItLookedForWhenNoneIsInstalled) {
    const TemporaryFolder folder;
    const std::string config = folder.Write("fonts.conf", "<?xml version=\"1.0\"?><fontconfig></fontconfig>");
    // An empty configuration names no font folder, so the search finds no face. The last argument,
    // 1, replaces a value that is already set.
    setenv("FONTCONFIG_FILE", config.c_str(), 1);
    try {
        const Font font;
        ADD_FAILURE() << font.File();
    } catch (const FontError& error) {
        EXPECT_THAT(error.what(),
                    testing::AllOf(testing::HasSubstr("Noto Sans CJK SC"), testing::HasSubstr("font_file")));
    }
}

TEST(FontTest, FindsAChineseFaceWithoutAFile) {
    const Font font;
    EXPECT_THAT(font.File(), testing::HasSubstr("CJK"));
}

} // namespace
