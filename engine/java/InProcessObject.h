#pragma once

#include "engine/java/JavaValue.h"

#include <functional>
#include <map>
#include <string_view>

/// Thrown by in-process Java code to raise a Java exception of a chosen class.
struct JavaThrowable : std::runtime_error {
    JavaThrowable(std::string exceptionClass, const std::string& message)
        : std::runtime_error(message), exceptionClass(std::move(exceptionClass)) {}

    std::string exceptionClass;
};

/// An object on the Java side of the in-process implementation. Its methods may be called on any thread, so a
/// class with state guards it.
class InProcessObject : public JavaObjectBody {
public:
    using Method = std::function<JavaValue(const JavaArguments& arguments)>;

    explicit InProcessObject(std::string className) : className(std::move(className)) {}

    std::string ClassName() const override { return className; }

    /// Runs the method of that name; throws `JavaError` for an unknown one.
    virtual JavaValue Invoke(std::string_view method, const JavaArguments& arguments);

protected:
    /// Gives the object a method; call this from the constructor only.
    void Define(std::string name, Method body) { methods.insert_or_assign(std::move(name), std::move(body)); }

private:
    const std::string className;
    std::map<std::string, Method, std::less<>> methods;
};

/// Throws `JavaError` unless there are exactly `count` arguments.
void ExpectArguments(std::string_view method, const JavaArguments& arguments, size_t count);
