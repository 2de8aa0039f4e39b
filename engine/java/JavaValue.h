#pragma once

#include "engine/base/NamedEnum.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// A failure of the interop itself: an unknown class, method or field, or a value of the wrong kind.
struct JavaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A Java method threw. The message names the method, the exception's class and its message.
struct JavaException : JavaError {
    JavaException(std::string method, std::string exceptionClass, std::string message);

    std::string method;
    std::string exceptionClass;
    std::string message;
};

/// The kinds of value that cross between the game and Java. `Void` is also the kind of a null.
NAMED_ENUM(JavaType, Void, Bool, Int, Long, Double, String, Object);

/// What an implementation keeps for one Java object, such as a global reference; it lets go in its destructor.
class JavaObjectBody {
public:
    virtual ~JavaObjectBody() = default;
    virtual std::string ClassName() const = 0;
};

/// A handle to a Java object. Copies share the object, which is released when the last copy goes.
class JavaObject {
public:
    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<JavaObjectBody> body) : body(std::move(body)) {}

    explicit operator bool() const { return body != nullptr; }
    JavaObjectBody* Body() const { return body.get(); }

    /// Empty for a null object.
    std::string ClassName() const { return body ? body->ClassName() : std::string(); }

    /// The same object, not an equal one.
    bool operator==(const JavaObject& other) const { return body == other.body; }

private:
    std::shared_ptr<JavaObjectBody> body;
};

/// What an implementation keeps for one Java class.
class JavaClassBody {
public:
    virtual ~JavaClassBody() = default;
};

/// A Java class found by its name, such as "com.example.Api".
class JavaClass {
public:
    JavaClass() = default;
    JavaClass(std::string name, std::shared_ptr<const JavaClassBody> body)
        : name(std::move(name)), body(std::move(body)) {}

    const std::string& Name() const { return name; }
    const JavaClassBody* Body() const { return body.get(); }

private:
    std::string name;
    std::shared_ptr<const JavaClassBody> body;
};

/// An argument or a result: null, a boolean, a 32-bit int, a 64-bit long, a double, a string or an object.
class JavaValue {
public:
    JavaValue() = default;
    JavaValue(std::nullptr_t) {}
    JavaValue(bool flag) : value(flag) {}
    JavaValue(int32_t number) : value(number) {}
    JavaValue(int64_t number) : value(number) {}
    JavaValue(double number) : value(number) {}
    JavaValue(const char* text) : value(std::string(text)) {}
    JavaValue(std::string text) : value(std::move(text)) {}
    JavaValue(JavaObject object);

    /// `Void` for null.
    JavaType Type() const;
    bool IsNull() const { return Type() == JavaType::Void; }

    /// These throw `JavaError` for a value of another kind. An int widens to a long, and either to a double.
    bool AsBool() const;
    int32_t AsInt() const;
    int64_t AsLong() const;
    double AsDouble() const;
    const std::string& AsString() const;

    /// Empty for null.
    JavaObject AsObject() const;

    /// For messages: a string in quotes, an object by its class.
    std::string Describe() const;

    /// A method's result as the kind that its caller asked for: an int widens as in Java, null stands for a
    /// string or an object, and `Void` drops the value. Throws `JavaError` naming the method for any other kind.
    static JavaValue Conform(JavaValue value, JavaType expected, std::string_view method);

    bool operator==(const JavaValue&) const = default;

private:
    std::variant<std::monostate, bool, int32_t, int64_t, double, std::string, JavaObject> value;
};

using JavaArguments = std::vector<JavaValue>;
