/*
 * Turns the use of an empty `Ref` into a `std::logic_error` naming the target's type.
 */
#include "engine/base/Ref.h"

#include "engine/base/TypeName.h"

#include <stdexcept>

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    // `Ref` passes `typeid(T*)`, so the last character is the pointer's asterisk.
    name.pop_back();
    throw std::logic_error("use of a missing or destroyed " + name);
}
