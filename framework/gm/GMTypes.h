#pragma once

#include "engine/base/NamedEnum.h"

#include <string>

/// What a node of the console's menu tree stands for, and so which control draws it.
NAMED_ENUM(EGMUIType, Meun, Button, Input, Custom, Toggle, Lable);

/// What an input control takes; the console only uses `Number`.
NAMED_ENUM(EInputType, Number, Boolean, String);

/// One declared parameter of a command: its label and its control.
struct CommadAttributeSet {
    std::string name;
    EGMUIType type = EGMUIType::Lable;
};
