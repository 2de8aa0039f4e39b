#pragma once

#include "engine/ui/Gradient.h"

/// The two-colour gradient that screen assets put on a widget: top to bottom (`UPDOWN`, `bottomColor` at the
/// lowest vertex, `topColor` at the highest) or left to right (`LEFTRIGHT`, `topColor` at the left edge), per
/// 8-bit channel, replacing the vertices' colours. A mesh with no height (width) to spread over takes `topColor`.
class GradientEx : public Gradient {};
