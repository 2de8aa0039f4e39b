#pragma once

#include "engine/base/Fields.h"

#include <string>

/// An analytics event with a record of properties.
class TAEventBase {
public:
    template <Record Info>
    TAEventBase(std::string name, const Info& info) : name(std::move(name)), info(ToJson(info)) {}

    /// Sends the event with the record's JSON text and logs that text.
    void Track() const;

    std::string name;
    Json info;
};
