/*
 * Holds one value that crosses between the game and Java in a variant, and reads it back through
 * getters that check the kind. A getter that meets the wrong kind throws `JavaError` with the text
 * of `Describe`. `Conform` applies the same widening to a method's result, so that a caller gets
 * the kind it asked for or an error.
 */
#include "engine/java/JavaValue.h"

#include "engine/base/Format.h"

// The base is built first and reads the parameters before the members move from them, so the
// message is complete.
JavaException::JavaException(std::string method, std::string exceptionClass, std::string message)
    : JavaError(Format("the Java method {0} threw {1}: {2}", method, exceptionClass, message)),
      method(std::move(method)), exceptionClass(std::move(exceptionClass)), message(std::move(message)) {}

// An empty handle leaves the variant at its first alternative, so a null object equals a default
// `JavaValue` and has the kind `Void`.
JavaValue::JavaValue(JavaObject object) {
    if (object)
        value = std::move(object);
}

// Works only while the enum and the variant list their kinds in the same order: an `int32_t` has
// index 2, which is `Int`. A kind must be added to both at the same place.
JavaType JavaValue::Type() const {
    return static_cast<JavaType>(value.index());
}

bool JavaValue::AsBool() const {
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag;
    throw JavaError(Format("{0} is not a boolean", Describe()));
}

// Nothing narrows: a long of 5 throws here although it would fit.
int32_t JavaValue::AsInt() const {
    if (const int32_t* number = std::get_if<int32_t>(&value))
        return *number;
    throw JavaError(Format("{0} is not an int", Describe()));
}

int64_t JavaValue::AsLong() const {
    if (const int64_t* number = std::get_if<int64_t>(&value))
        return *number;
    if (const int32_t* number = std::get_if<int32_t>(&value))
        return *number;
    throw JavaError(Format("{0} is not a long", Describe()));
}

double JavaValue::AsDouble() const {
    if (const double* number = std::get_if<double>(&value))
        return *number;
    // A long beyond 2^53 may round: 9007199254740993 becomes 9007199254740992.
    if (Type() == JavaType::Int || Type() == JavaType::Long)
        return static_cast<double>(AsLong());
    throw JavaError(Format("{0} is not a double", Describe()));
}

const std::string& JavaValue::AsString() const {
    if (const std::string* text = std::get_if<std::string>(&value))
        return *text;
    throw JavaError(Format("{0} is not a string", Describe()));
}

JavaObject JavaValue::AsObject() const {
    if (const JavaObject* object = std::get_if<JavaObject>(&value))
        return *object;
    if (IsNull())
        return {};
    throw JavaError(Format("{0} is not an object", Describe()));
}

// Each getter is called only after the switch has matched its kind, so none can throw and come
// back here.
std::string JavaValue::Describe() const {
    switch (Type()) {
    case JavaType::Void:
        return "null";
    case JavaType::String:
        return Format("the string \"{0}\"", AsString());
    case JavaType::Object:
        return Format("an object of {0}", AsObject().ClassName());
    case JavaType::Double:
        return Format("the double {0}", AsDouble());
    case JavaType::Bool:
        return Format("the boolean {0}", AsBool());
    case JavaType::Int:
        return Format("the int {0}", AsInt());
    case JavaType::Long:
        break;
    }
    return Format("the long {0}", AsLong());
}

// Asked for `Long`, an int 7 becomes a long 7. Asked for `Int`, a long 7 or a null throws.
JavaValue JavaValue::Conform(JavaValue value, JavaType expected, std::string_view method) {
    if (expected == JavaType::Void)
        return {};
    const JavaType actual = value.Type();
    const bool isNullable = expected == JavaType::String || expected == JavaType::Object;
    if (actual == expected || (actual == JavaType::Void && isNullable))
        return value;
    if (expected == JavaType::Long && actual == JavaType::Int)
        return value.AsLong();
    if (expected == JavaType::Double && (actual == JavaType::Int || actual == JavaType::Long))
        return value.AsDouble();
    const auto name = EnumInfo::Of<JavaType>().NameOf(static_cast<int>(expected)).value_or("?");
    throw JavaError(Format("the Java method {0} gave {1}, not a value of kind {2}", method, value.Describe(), name));
}
