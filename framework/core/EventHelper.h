#pragma once

#include "framework/core/IResease.h"

/// One registration, as `FEvent::Register` returns it; a screen keeps these and releases them when it closes.
class EventHelper {
public:
    EventHelper() = default;
    EventHelper(IResease& event, std::any listener) : obj(&event), func(std::move(listener)) {}

    /// Removes one occurrence of the registered listener. Does nothing when it is gone already or the event no
    /// longer exists.
    void Resease() const {
        if (obj)
            obj->Resease(func);
    }

    Ref<IResease> obj;
    std::any func;
};
