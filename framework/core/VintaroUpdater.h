#pragma once

#include "engine/scene/Component.h"

/// A component kept for scenes that carry it; it does nothing.
class VintaroUpdater : public Component {};
