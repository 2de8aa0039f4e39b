/*
 * Maintains the process-wide list of event objects through their constructor and destructor.
 */
#include "framework/core/IResease.h"

#include <algorithm>

IResease::IResease() {
    eventList().push_back(this);
}

IResease::~IResease() {
    std::erase(eventList(), this);
}

std::vector<IResease*>& IResease::eventList() {
    static auto* const list = new std::vector<IResease*>;
    return *list;
}
