/*
 * Starts one load per icon name and lets the arrival that fills the last slot run `done`, in
 * whatever order they come.
 */
#include "game/core/classic/MapResHelper.h"

#include "engine/base/Format.h"
#include "engine/render/Texture.h"
#include "game/core/ResourcesMgr.h"

#include <algorithm>

void MapResHelper::LoadSprites(const EliminateGameData& config, Action<> done) {
    data = config;
    // Emptied first, so sprites of an earlier load do not count as arrived.
    sprites = {};
    for (size_t index = 0; index < data.cubeIcon.size(); ++index) {
        const auto arrive = Weak([this, index, done](std::shared_ptr<Sprite> sprite) {
            if (!sprite)
                return;
            sprites[index] = std::move(sprite);
            if (IsComplete() && done)
                done();
        });
        ResourcesMgr::LoadAssetAsync<Sprite>(Format("Art/CubeItemSprites/{0}.png", data.cubeIcon[index]), arrive);
    }
}

bool MapResHelper::IsComplete() const {
    // All five slots must fill, so fewer than five icon names would never complete.
    return std::ranges::all_of(sprites, [](const std::shared_ptr<Sprite>& sprite) { return sprite != nullptr; });
}
