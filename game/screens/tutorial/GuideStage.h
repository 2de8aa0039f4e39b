#pragma once

#include "engine/base/NamedEnum.h"

/// The running tutorial step.
NAMED_ENUM(GuideStage, Norml = 0, Step101 = 1, Step102 = 2, Step103 = 3, Step201 = 4, Step301 = 5, Step401 = 6,
           Step501 = 7);

/// The follow-up pop-up of a level start at which no tutorial step is due.
NAMED_ENUM(OtherFunctionStage, Norml = 0, AutoDraw = 1, Lottery = 2, LuckRed = 3);
