#pragma once

#include "engine/java/JavaValue.h"
#include "game/bridge/SdkSingletonTemplate.h"

/// Holders for the platform's activity and its class. Nothing fills them: the bridge reads the activity where it
/// needs it.
class Activity final : public SdkSingletonTemplate<Activity> {
public:
    JavaObject context;
    JavaClass activityCls;
    JavaObject activityObj;

    void Init() override;
};
