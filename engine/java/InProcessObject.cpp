/*
 * Finds methods by name in the table that Define fills and checks argument counts. An unknown
 * method or a wrong count throws JavaError, which InProcessJava passes on without wrapping it.
 */
#include "engine/java/InProcessObject.h"

#include "engine/base/Format.h"

JavaValue InProcessObject::Invoke(std::string_view method, const JavaArguments& arguments) {
    const auto found = methods.find(method);
    if (found == methods.end())
        throw JavaError(Format("the Java class {0} has no method {1}", className, method));
    return found->second(arguments);
}

void ExpectArguments(std::string_view method, const JavaArguments& arguments, size_t count) {
    if (arguments.size() != count)
        throw JavaError(Format("the Java method {0} takes {1} arguments, not {2}", method, count, arguments.size()));
}
