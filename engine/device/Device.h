#pragma once

#include <string_view>

/// What the game may ask of the device itself.
namespace Device {

/// From 0 to 1; 1 when the device does not report it, as a desktop on mains power does not. A reading serves for
/// a few seconds.
float BatteryLevel();

/// Opens an http or https address in the system's browser, never through a shell. False, opening nothing, for an
/// empty address, another scheme, or when the system cannot.
bool OpenLink(std::string_view address);

/// True for an absolute http or https address without blanks or control characters.
bool IsWebAddress(std::string_view address);

} // namespace Device
