#include "game/core/classic/MapResHelper.h"

#include "engine/base/Format.h"
#include "engine/render/Texture.h"
#include "game/core/ResourcesMgr.h"

#include <algorithm>

void MapResHelper::LoadSprites(const EliminateGameData& config, Action<> done) {
    data = config;
    sprites = {};
    const std::weak_ptr<MapResHelper> self = weak_from_this();
    for (size_t index = 0; index < data.cubeIcon.size(); ++index) {
        const auto arrive = [self, index, done](std::shared_ptr<Sprite> sprite) {
            const std::shared_ptr<MapResHelper> helper = self.lock();
            if (!helper || !sprite)
                return;
            helper->sprites[index] = std::move(sprite);
            if (helper->IsComplete() && done)
                done();
        };
        ResourcesMgr::LoadAssetAsync<Sprite>(Format("Art/CubeItemSprites/{0}.png", data.cubeIcon[index]), arrive);
    }
}

bool MapResHelper::IsComplete() const {
    return std::ranges::all_of(sprites, [](const std::shared_ptr<Sprite>& sprite) { return sprite != nullptr; });
}
