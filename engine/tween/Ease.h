#pragma once

#include "engine/base/NamedEnum.h"

/// How a tween's progress is shaped over its time. The numbers are stable, so that data may give an ease by number:
/// 30 is `OutBounce`. `Unset` stands for the default, `OutQuad`.
NAMED_ENUM(Ease, Unset = 0, Linear = 1, InSine = 2, OutSine = 3, InOutSine = 4, InQuad = 5, OutQuad = 6, InOutQuad = 7,
           InCubic = 8, OutCubic = 9, InOutCubic = 10, InQuart = 11, OutQuart = 12, InOutQuart = 13, InQuint = 14,
           OutQuint = 15, InOutQuint = 16, InExpo = 17, OutExpo = 18, InOutExpo = 19, InCirc = 20, OutCirc = 21,
           InOutCirc = 22, InElastic = 23, OutElastic = 24, InOutElastic = 25, InBack = 26, OutBack = 27,
           InOutBack = 28, InBounce = 29, OutBounce = 30, InOutBounce = 31);

/// The ease a tween has unless told otherwise.
constexpr Ease defaultEase = Ease::OutQuad;

/// The eased progress for a linear progress `t` from 0 to 1. Every ease gives 0 at 0 and 1 at 1; back and elastic
/// eases overshoot in between.
float Evaluate(Ease ease, float t);
