#pragma once

#include "engine/scene/Component.h"

class HUDEntity;

/// On the root of an item's instance: the link back to the item, which hears when the instance first starts.
class HUDObject : public Component {
public:
    /// Set when the instance has arrived; empty once the item has been closed.
    Ref<HUDEntity> entity;

protected:
    void Start() override;
};
