#pragma once

#include "engine/base/Service.h"
#include "engine/java/JavaValue.h"

#include <memory>
#include <string_view>

/// The game's side of a Java interface: Java calls it on Java's own threads, so it must only touch what is safe
/// from any thread, such as a queue to the main thread.
class JavaProxyHandler {
public:
    virtual ~JavaProxyHandler() = default;

    /// An exception thrown here reaches the Java caller as a Java exception.
    virtual JavaValue Invoke(std::string_view method, const JavaArguments& arguments) = 0;
};

/// The platform's Java, as the game sees it. There are two implementations: JNI on a device, and an in-process
/// one whose classes other code registers. Every call may be made from any thread. A failed call throws
/// `JavaError`, or `JavaException` when the Java method threw; neither ever takes the process down.
class JavaInterop : public Service<JavaInterop> {
public:
    static constexpr std::string_view jsonObjectClass = "org.json.JSONObject";

    virtual ~JavaInterop() = default;

    /// A class by its full name with dots, such as "com.example.Api".
    virtual JavaClass FindClass(std::string_view name) = 0;

    /// Constructs an object of the class.
    virtual JavaObject New(const JavaClass& type, const JavaArguments& arguments = {}) = 0;

    /// The result is of the kind asked for: a method that gives another kind is an error. `Void` discards it.
    virtual JavaValue CallStatic(const JavaClass& type, std::string_view method, JavaType result,
                                 const JavaArguments& arguments = {}) = 0;
    virtual JavaValue Call(const JavaObject& object, std::string_view method, JavaType result,
                           const JavaArguments& arguments = {}) = 0;

    /// A static field's value.
    virtual JavaValue GetStatic(const JavaClass& type, std::string_view field, JavaType result) = 0;

    /// An object that implements the Java interface of that name by calling the handler.
    virtual JavaObject Proxy(std::string_view interfaceName, std::shared_ptr<JavaProxyHandler> handler) = 0;

    /// On a stepped engine, before each frame: waits, up to `realSeconds`, for the work that Java is doing on its
    /// own threads, so that its answers arrive in the same frames on every run.
    virtual void Settle(double realSeconds) = 0;

    /// An empty map-like JSON object whose "put" and "get" take strings, numbers and booleans.
    JavaObject NewJsonObject() { return New(FindClass(jsonObjectClass)); }

protected:
    JavaInterop() = default;
};
