#pragma once

#include "engine/base/Fields.h"

/// Which of the older board's level guides a condition or an ending belongs to.
NAMED_ENUM(GameGuideOverType, none = 0, one = 1, five = 2);

/// When an older-board level guide may start. The base allows it; the guides of the game refuse.
class GuideCondition {
public:
    explicit GuideCondition(GameGuideOverType type) : gameGuideOverType(type) {}
    virtual ~GuideCondition() = default;

    GameGuideOverType gameGuideOverType;

    virtual bool GuideOpenNeedCondition() { return true; }
};

/// The first-level guide's condition; it never holds, so that guide stays dormant.
class Guide_One final : public GuideCondition {
public:
    Guide_One() : GuideCondition(GameGuideOverType::one) {}

    bool GuideOpenNeedCondition() override { return false; }
};

/// The fifth-level guide's condition; it never holds either.
class Guide_Five final : public GuideCondition {
public:
    Guide_Five() : GuideCondition(GameGuideOverType::five) {}

    bool GuideOpenNeedCondition() override { return false; }
};

/// What an older-board level guide does when it starts and when it ends at a step.
class GuidAction {
public:
    virtual ~GuidAction() = default;

    virtual void GuideStart() = 0;
    virtual void GuideOver(int step) = 0;
};
