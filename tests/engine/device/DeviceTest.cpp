/*
 * Checks which addresses count as web links and that the battery level is a fraction from 0 to 1.
 */
#include "engine/device/Device.h"

#include <gmock/gmock.h>

TEST(Device, OnlyWebAddressesOpen) {
    // An accepted address has http or https, something after the slashes, and no space or line
    // break.
    const std::pair<std::string_view, bool> cases[] = {
        {"https://example.com/agreement", true},
        {"http://127.0.0.1:8080/a?b=c", true},
        {"", false},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.com/$(reboot) x", false},
        {"https://example.com/\nnext", false},
        {"HTTPS//example.com", false},
    };
    for (const auto& [address, isWeb] : cases)
        EXPECT_EQ(Device::IsWebAddress(address), isWeb) << address;
    EXPECT_FALSE(Device::OpenLink("mailto:someone@example.com"));
    EXPECT_GE(Device::BatteryLevel(), 0);
    EXPECT_LE(Device::BatteryLevel(), 1);
}
