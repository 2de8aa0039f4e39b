#pragma once

#include "engine/java/JavaInterop.h"

#include <jni.h>

#include <memory>
#include <string>
#include <vector>

class JniContext;

/// The Java interop over JNI. Its support class, `org.lumbri.interop.JniSupport`, must be on the machine's
/// class path. Any thread may call; a thread that the machine does not know joins it as a daemon and leaves it
/// when the thread ends.
class JniJava final : public JavaInterop {
public:
    /// Joins a running machine: on a device, the one that loaded the game. Run this on a thread whose class
    /// loader sees the support class, such as the thread that started the machine. Throws `JavaError`.
    explicit JniJava(JavaVM* vm);

    /// The machine stays: JNI cannot start a second one in the same process. Objects and classes still held
    /// let go of nothing after this, and Java's calls into the game's proxies are refused.
    ~JniJava() override;

    /// Starts a machine in this process with these options, such as "-Djava.class.path=..."; only once per
    /// process. Throws `JavaError`.
    static JavaVM* StartMachine(const std::vector<std::string>& options);

    JavaClass FindClass(std::string_view name) override;
    JavaObject New(const JavaClass& type, const JavaArguments& arguments = {}) override;
    JavaValue CallStatic(const JavaClass& type, std::string_view method, JavaType result,
                         const JavaArguments& arguments = {}) override;
    JavaValue Call(const JavaObject& object, std::string_view method, JavaType result,
                   const JavaArguments& arguments = {}) override;
    JavaValue GetStatic(const JavaClass& type, std::string_view field, JavaType result) override;
    JavaObject Proxy(std::string_view interfaceName, std::shared_ptr<JavaProxyHandler> handler) override;

    /// JNI cannot see the work on Java's own threads, so this returns at once.
    void Settle(double realSeconds) override;

private:
    jclass ClassOf(const JavaClass& type) const;

    std::shared_ptr<JniContext> context;
};
