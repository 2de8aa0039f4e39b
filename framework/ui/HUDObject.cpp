/*
 * Passes the instance's first start to the item still linked.
 */
#include "framework/ui/HUDObject.h"

#include "framework/ui/HUDEntity.h"

REGISTER_COMPONENT(HUDObject);

void HUDObject::Start() {
    if (HUDEntity* owner = entity.Get())
        owner->OnShow();
}
