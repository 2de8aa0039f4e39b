#pragma once

#include "engine/java/InProcessObject.h"
#include "engine/java/JavaInterop.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

/// A class of the in-process implementation, as the code that stands for a Java library registers it.
struct InProcessClass {
    std::string name;

    /// Makes an object for `New`; empty when the class has no public constructor.
    std::function<std::shared_ptr<InProcessObject>(const JavaArguments& arguments)> construct;

    std::map<std::string, InProcessObject::Method, std::less<>> statics;
    std::map<std::string, JavaValue, std::less<>> fields;
};

/// Java without a virtual machine: classes are registered by the code that stands for the Java libraries, and
/// that code answers on a Java thread of this implementation (`RunOnJavaThread`), which a stepped frame waits
/// for. It registers only the JSON object class itself.
class InProcessJava final : public JavaInterop {
public:
    InProcessJava();
    ~InProcessJava() override;

    /// The running interop; throws `std::logic_error` when it is not this implementation.
    static InProcessJava& Get();

    /// Adds the class, or replaces one of the same name. Any thread may call this.
    void Register(InProcessClass definition);

    /// Runs the work on the Java thread, one piece after the other in order. An exception is logged.
    void RunOnJavaThread(std::function<void()> work);

    JavaClass FindClass(std::string_view name) override;
    JavaObject New(const JavaClass& type, const JavaArguments& arguments = {}) override;
    JavaValue CallStatic(const JavaClass& type, std::string_view method, JavaType result,
                         const JavaArguments& arguments = {}) override;
    JavaValue Call(const JavaObject& object, std::string_view method, JavaType result,
                   const JavaArguments& arguments = {}) override;
    JavaValue GetStatic(const JavaClass& type, std::string_view field, JavaType result) override;
    JavaObject Proxy(std::string_view interfaceName, std::shared_ptr<JavaProxyHandler> handler) override;
    void Settle(double realSeconds) override;

private:
    void Work();

    std::mutex classesMutex;
    std::map<std::string, std::shared_ptr<const JavaClassBody>, std::less<>> classes;

    std::mutex workMutex;
    std::condition_variable workChanged;
    std::deque<std::function<void()>> work;
    bool isWorking = false;
    bool isStopping = false;
    std::thread thread;
};
