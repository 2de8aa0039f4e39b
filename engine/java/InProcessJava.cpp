/*
 * Runs registered C++ functions as if they were Java classes. FindClass hands out a registered
 * definition, and the calls unwrap it and run its functions on the caller's thread through
 * RunJava, which translates exceptions and conforms the result. Separately, one worker thread
 * takes queued pieces in order. `classesMutex` guards the registry, and `workMutex` guards the
 * queue and its two flags.
 */
#include "engine/java/InProcessJava.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/java/InProcessJsonObject.h"

#include <chrono>

namespace {

/// Implements a Java interface by handing every call to the game's handler.
class ProxyObject final : public InProcessObject {
public:
    ProxyObject(std::string interfaceName, std::shared_ptr<JavaProxyHandler> handler)
        : InProcessObject(std::move(interfaceName)), handler(std::move(handler)) {}

    // Replaces the lookup in the method table, so any method name reaches the handler.
    JavaValue Invoke(std::string_view method, const JavaArguments& arguments) override {
        return handler->Invoke(method, arguments);
    }

private:
    const std::shared_ptr<JavaProxyHandler> handler;
};

// The definition is constant: registering a name again puts a new body in the map instead of
// changing one that a caller may be using.
struct RegisteredClass final : JavaClassBody {
    explicit RegisteredClass(InProcessClass definition) : definition(std::move(definition)) {}

    const InProcessClass definition;
};

const InProcessClass& ClassOf(const JavaClass& type) {
    // The cast gives null for a missing body as well as for one of another interop, so both end in
    // the error below.
    const auto* registered = dynamic_cast<const RegisteredClass*>(type.Body());
    if (!registered)
        throw JavaError(Format("\"{0}\" is no class of the in-process Java", type.Name()));
    return registered->definition;
}

/// Runs in-process Java code; whatever it throws reaches the caller as a Java exception naming the method.
template <class Body>
JavaValue RunJava(const std::string& method, JavaType expected, Body&& body) {
    JavaValue result;
    try {
        result = body();
    } catch (const JavaError&) {
        // JavaError reports misuse of the interop, such as an unknown method, and passes through
        // unchanged instead of becoming a Java exception.
        throw;
    } catch (const JavaThrowable& thrown) {
        // This must be caught before std::exception, from which JavaThrowable derives, or the
        // chosen exception class would be lost.
        throw JavaException(method, thrown.exceptionClass, thrown.what());
    } catch (const std::exception& error) {
        throw JavaException(method, "java.lang.RuntimeException", error.what());
    }
    // Stands outside the try block, so an error from conforming the result is not reported as a
    // Java RuntimeException.
    return JavaValue::Conform(std::move(result), expected, method);
}

} // namespace

// The worker starts while members are still being initialized. `thread` is declared last in the
// class so that the mutex, the queue and the flags exist before Work reads them.
InProcessJava::InProcessJava() : thread(&InProcessJava::Work, this) {
    Register({.name = std::string(jsonObjectClass), .construct = [](const JavaArguments& arguments) {
                  return std::make_shared<InProcessJsonObject>(arguments);
              }});
}

InProcessJava::~InProcessJava() {
    {
        const std::lock_guard lock(workMutex);
        // Set under the lock so that the worker cannot miss it between testing its condition and
        // going to sleep. A running piece is finished before the join returns; pieces still queued
        // are dropped.
        isStopping = true;
    }
    workChanged.notify_all();
    thread.join();
}

InProcessJava& InProcessJava::Get() {
    auto* running = dynamic_cast<InProcessJava*>(&JavaInterop::Get());
    if (!running)
        throw std::logic_error("the running Java interop is not the in-process one");
    return *running;
}

void InProcessJava::Register(InProcessClass definition) {
    const std::lock_guard lock(classesMutex);
    // The name is copied out first because the definition is moved away within the next call,
    // where the order of evaluating the arguments is not fixed.
    std::string name = definition.name;
    classes.insert_or_assign(std::move(name), std::make_shared<const RegisteredClass>(std::move(definition)));
}

void InProcessJava::RunOnJavaThread(std::function<void()> piece) {
    {
        const std::lock_guard lock(workMutex);
        work.push_back(std::move(piece));
    }
    // Settle waits on the same condition, so waking a single thread could wake it instead of the
    // worker.
    workChanged.notify_all();
}

JavaClass InProcessJava::FindClass(std::string_view name) {
    const std::lock_guard lock(classesMutex);
    const auto found = classes.find(name);
    if (found == classes.end())
        throw JavaError(Format("there is no Java class {0}", name));
    return {found->first, found->second};
}

JavaObject InProcessJava::New(const JavaClass& type, const JavaArguments& arguments) {
    const InProcessClass& definition = ClassOf(type);
    if (!definition.construct)
        throw JavaError(Format("the Java class {0} has no constructor", definition.name));
    std::shared_ptr<InProcessObject> made;
    // RunJava passes on only a JavaValue, so the new object leaves through the captured `made` and
    // the body returns an empty value for Void.
    RunJava(definition.name + ".<init>", JavaType::Void, [&] {
        made = definition.construct(arguments);
        return JavaValue();
    });
    return JavaObject(std::move(made));
}

JavaValue InProcessJava::CallStatic(const JavaClass& type, std::string_view method, JavaType result,
                                    const JavaArguments& arguments) {
    const InProcessClass& definition = ClassOf(type);
    const auto found = definition.statics.find(method);
    if (found == definition.statics.end())
        throw JavaError(Format("the Java class {0} has no static method {1}", definition.name, method));
    // No registry lock is held while the function runs, so it may itself find or register classes.
    return RunJava(Format("{0}.{1}", definition.name, method), result, [&] { return found->second(arguments); });
}

JavaValue InProcessJava::Call(const JavaObject& object, std::string_view method, JavaType result,
                              const JavaArguments& arguments) {
    auto* target = dynamic_cast<InProcessObject*>(object.Body());
    if (!target)
        throw JavaError(Format("the Java method {0} was called on null or on an object of another interop", method));
    return RunJava(Format("{0}.{1}", target->ClassName(), method), result,
                   [&] { return target->Invoke(method, arguments); });
}

JavaValue InProcessJava::GetStatic(const JavaClass& type, std::string_view field, JavaType result) {
    const InProcessClass& definition = ClassOf(type);
    const auto found = definition.fields.find(field);
    if (found == definition.fields.end())
        throw JavaError(Format("the Java class {0} has no static field {1}", definition.name, field));
    return JavaValue::Conform(found->second, result, Format("{0}.{1}", definition.name, field));
}

JavaObject InProcessJava::Proxy(std::string_view interfaceName, std::shared_ptr<JavaProxyHandler> handler) {
    if (!handler)
        throw JavaError(Format("a proxy for {0} needs a handler", interfaceName));
    return JavaObject(std::make_shared<ProxyObject>(std::string(interfaceName), std::move(handler)));
}

void InProcessJava::Settle(double realSeconds) {
    std::unique_lock lock(workMutex);
    // Both conditions are needed, since Work takes a piece off the queue before running it. The
    // wait ends after `realSeconds` even if work remains. Called from a piece on the Java thread,
    // it lasts the full time, because that piece keeps `isWorking` true.
    workChanged.wait_for(lock, std::chrono::duration<double>(realSeconds),
                         [this] { return work.empty() && !isWorking; });
}

void InProcessJava::Work() {
    std::unique_lock lock(workMutex);
    while (true) {
        workChanged.wait(lock, [this] { return isStopping || !work.empty(); });
        if (isStopping)
            return;
        const std::function<void()> piece = std::move(work.front());
        work.pop_front();
        // Set before unlocking, so that Settle cannot see an empty queue and an idle worker while
        // this piece is about to run.
        isWorking = true;
        // Running without the lock lets the piece queue further work and keeps other threads from
        // waiting on it.
        lock.unlock();
        try {
            piece();
        } catch (const std::exception& error) {
            Log::Error("Work on the Java thread failed: {0}", error.what());
        }
        lock.lock();
        isWorking = false;
        workChanged.notify_all();
    }
}
