/*
 * Default link entries that adapt the links' simpler signatures to the shared UI tools.
 */
#include "game/screens/tasks/RewardScreenLinks.h"

#include "game/screens/tools/UITools.h"

void RewardScreenLinks::DownloadTexture(const std::string& url, Action<std::shared_ptr<Texture>> done) {
    UITools::RequireTexture(
        [done = std::move(done)](bool isLoaded, const std::shared_ptr<Texture>& texture) {
            // A failure is dropped silently, so a caller must not wait for `done` before it
            // continues.
            if (isLoaded && texture && done)
                done(texture);
        },
        url);
}

void RewardScreenLinks::Toast(const std::string& text) {
    UITools::OpenUIFlapScreen(text);
}

void RewardScreenLinks::FlyIcons(bool isRed, Vec3 target) {
    UITools::OpenUIAnimation(std::nullopt, isRed ? CurretType::Red : CurretType::Gold, target);
}
