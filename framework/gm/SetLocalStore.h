#pragma once

#include "framework/gm/GMCommand.h"

/// Deletes every preference, the console's remembered inputs included, and saves at once.
class SetLocalStore final : public GMCommand {
public:
    SetLocalStore() : GMCommand("点击清除本地数据", typeid(SetLocalStore)) {}

    void RequestProtocol(const std::vector<std::any>& inputs) override;
};
