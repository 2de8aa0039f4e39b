#pragma once

#include "framework/gm/GMCommand.h"

/// The console's account clearing entry; running it does what every command does by default, which is nothing.
class SetCurrencyGMCommand final : public GMCommand {
public:
    SetCurrencyGMCommand() : GMCommand("点击清除账号", typeid(SetCurrencyGMCommand)) {}
};
