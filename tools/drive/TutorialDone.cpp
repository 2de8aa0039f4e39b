/*
 * Creates preferences.json with seven keys set to 1, unless the file exists.
 */
#include "tools/drive/TutorialDone.h"

#include <filesystem>
#include <fstream>

void MarkTutorialDone(const std::string& dataFolder) {
    const std::filesystem::path preferences = std::filesystem::path(dataFolder) / "preferences.json";
    if (std::filesystem::exists(preferences))
        return;
    // An ofstream does not create missing folders, so they must be there before it opens the file.
    std::filesystem::create_directories(dataFolder);
    std::ofstream(preferences)
        << R"({"FreshGuideConfig101":1,"FreshGuideConfig102":1,"FreshGuideConfig103":1,"FreshGuideConfig201":1,)"
           R"("FreshGuideConfig301":1,"FreshGuideConfig401":1,"FreshGuideConfig501":1})";
}
