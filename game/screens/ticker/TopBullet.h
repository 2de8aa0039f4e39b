#pragma once

#include "framework/core/Scheduler.h"
#include "game/core/backend/BulletRoot.h"
#include "game/screens/ticker/Bullet.h"

#include <vector>

/// The server-configured item at the top of the hub: it fades in, stays and fades out.
class TopBullet : public Component {
public:
    std::vector<Ref<Image>> images;
    std::vector<Ref<Text>> texts;
    std::shared_ptr<Scheduler> scheduler;

    void Init(const BulletRoot& /*root*/) {}
    void PlayTopBulle() {}

    /// Shows one item: in over 2 s, held 2 s, out over 3 s; the next is due after `barrage_interval` seconds.
    void PlayAni(const Biubiu_configsItem& biubiu, const User_configsItem& user);

    COMPONENT_FIELDS(Component, images, texts)

protected:
    void OnDestroy() override;

private:
    void Fade(Graphic& graphic);
};
