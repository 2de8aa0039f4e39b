#pragma once

#include "engine/base/TypeName.h"

#include <stdexcept>

/// Base of a process-wide engine facility. Somebody owns the one instance (the Engine, or a test) and so
/// decides when it is built and torn down; everybody else reaches it through `Get`.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    /// Throws when the service is not running.
    static T& Get() {
        if (!current)
            throw std::logic_error(TypeName(typeid(T)) + " is not running");
        return static_cast<T&>(*current);
    }

    static bool IsRunning() { return current != nullptr; }

protected:
    Service() { current = this; }
    ~Service() { current = nullptr; }

private:
    static inline Service* current = nullptr;
};
