#pragma once

#include "framework/core/SingletonTemplate.h"
#include "framework/gm/GMUIBase.h"

/// What the console's window draws below its box: none at first.
class UIDrawer : public SingletonTemplate<UIDrawer> {
public:
    std::shared_ptr<GMUIBase> currentUI;
};
