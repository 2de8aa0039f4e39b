#pragma once

#include "framework/core/SingletonMono.h"

/// A switch of the editor's build settings; nothing reads it.
class EditorConfigMgr : public SingletonMono<EditorConfigMgr> {
public:
    bool jumpAdviseIsOpen = true;

    COMPONENT_FIELDS(Component, jumpAdviseIsOpen)
};
