#pragma once

#include <string_view>
#include <vector>

/// A scene to measure: `build` fills a running bench engine's scene.
struct Scenario {
    std::string_view name;
    void (*build)();
};

/// Every scenario, in the order in which the table shows them.
const std::vector<Scenario>& Scenarios();
