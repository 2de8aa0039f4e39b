/*
 * Registers the gradient component; its behaviour comes entirely from the `Gradient` base.
 */
#include "framework/ui/GradientEx.h"

REGISTER_COMPONENT(GradientEx);
