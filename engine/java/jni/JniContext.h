#pragma once

#include "engine/java/JavaInterop.h"

#include <jni.h>

#include <atomic>
#include <memory>
#include <string_view>

/// What the JNI interop keeps for the life of the virtual machine: the machine, the support class and its
/// methods, as global references. Objects and proxies share it, so that whichever outlives the interop still
/// finds it; once `Close` has run, they let go of nothing more and Java calls into the game are refused.
class JniContext : public std::enable_shared_from_this<JniContext> {
public:
    static constexpr std::string_view supportClass = "org/lumbri/interop/JniSupport";

    /// Looks the support class up and registers its native methods; throws `JavaError` when it is missing.
    static std::shared_ptr<JniContext> Open(JavaVM* vm);

    void Close() { isOpen = false; }
    bool IsOpen() const { return isOpen; }

    /// The calling thread's environment; attaches the thread, as a daemon, when it is not yet attached.
    JNIEnv* Env() const;

    /// Turns a pending Java exception into a `JavaException` that names `method`; does nothing without one.
    void ThrowPending(JNIEnv* env, std::string_view method) const;

    /// A local reference: boxed for the primitive kinds, null for null.
    jobject ToJava(JNIEnv* env, const JavaValue& value) const;
    jobjectArray ToJavaArray(JNIEnv* env, const JavaArguments& arguments) const;

    /// From a local reference: unboxed for the primitive kinds and strings, a new handle for other objects.
    JavaValue FromJava(JNIEnv* env, jobject value) const;

    jstring NewText(JNIEnv* env, std::string_view text) const;
    std::string TextOf(JNIEnv* env, jstring text) const;

    /// A handle that keeps the object through a global reference.
    JavaObject Wrap(JNIEnv* env, jobject local) const;

    /// A static method of the support class that gives an object; checks for an exception.
    jobject CallSupport(JNIEnv* env, jmethodID method, std::string_view name, const jvalue* arguments) const;

    JavaVM* const vm;
    jclass support = nullptr;
    jclass objectClass = nullptr;
    jmethodID findClass{}, newObject{}, call{}, getStatic{}, proxy{}, kindOf{}, asBool{}, asLong{}, asDouble{},
        ofBool{}, ofInt{}, ofLong{}, ofDouble{}, text{}, bytes{}, className{}, messageOf{};

    explicit JniContext(JavaVM* vm) : vm(vm) {}

private:
    void Resolve(JNIEnv* env);
    jmethodID Static(JNIEnv* env, const char* name, const char* signature);

    std::atomic<bool> isOpen = true;
};

/// A Java object held through a global reference, released when the last handle goes.
class JniObjectBody final : public JavaObjectBody {
public:
    JniObjectBody(std::shared_ptr<const JniContext> context, jobject global)
        : context(std::move(context)), global(global) {}
    ~JniObjectBody() override;

    std::string ClassName() const override;

    const std::shared_ptr<const JniContext> context;
    const jobject global;
};

/// A Java class held through a global reference.
class JniClassBody final : public JavaClassBody {
public:
    JniClassBody(std::shared_ptr<const JniContext> context, jclass global)
        : context(std::move(context)), global(global) {}
    ~JniClassBody() override;

    const std::shared_ptr<const JniContext> context;
    const jclass global;
};

/// What a proxy's handle points to; Java's cleaner deletes it once the proxy is unreachable.
struct JniProxyTarget {
    std::shared_ptr<const JniContext> context;
    std::shared_ptr<JavaProxyHandler> handler;
};

/// Frees the local references made inside it, also when an exception passes.
class JniLocalFrame {
public:
    explicit JniLocalFrame(JNIEnv* env);
    ~JniLocalFrame() { env->PopLocalFrame(nullptr); }
    JniLocalFrame(const JniLocalFrame&) = delete;
    JniLocalFrame& operator=(const JniLocalFrame&) = delete;

private:
    JNIEnv* const env;
};
