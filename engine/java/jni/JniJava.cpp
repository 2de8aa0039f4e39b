/*
 * Implements the interop's calls on top of a shared `JniContext`. A typical call gets the thread's
 * environment, opens a local frame, converts its arguments and goes through one method of the
 * support class. What outlives the frame is either copied into C++ values or held by a global
 * reference. Results of methods and fields also pass through `JavaValue::Conform`.
 */
#include "engine/java/jni/JniJava.h"

#include "engine/base/Format.h"
#include "engine/java/jni/JniContext.h"

JniJava::JniJava(JavaVM* vm) : context(JniContext::Open(vm)) {}

JniJava::~JniJava() {
    // Only sets a flag. Handles and proxy targets have their own shares of the context, so it may
    // live on after this object.
    context->Close();
}

JavaVM* JniJava::StartMachine(const std::vector<std::string>& options) {
    std::vector<JavaVMOption> list;
    list.reserve(options.size());
    // The list borrows the strings' characters, so `options` must stay unchanged until the machine
    // has been created.
    for (const std::string& option : options)
        list.push_back({const_cast<char*>(option.c_str()), nullptr});
    JavaVMInitArgs arguments{};
    arguments.version = JNI_VERSION_1_8;
    arguments.nOptions = static_cast<jint>(list.size());
    arguments.options = list.data();
    // An option that the machine does not recognize makes the start fail instead of being skipped.
    arguments.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments) != JNI_OK)
        throw JavaError("the Java virtual machine did not start");
    return vm;
}

jclass JniJava::ClassOf(const JavaClass& type) const {
    // A default-constructed `JavaClass` has no body, so it fails here too.
    const auto* body = dynamic_cast<const JniClassBody*>(type.Body());
    if (!body)
        throw JavaError(Format("\"{0}\" is no class of the JNI interop", type.Name()));
    return body->global;
}

JavaClass JniJava::FindClass(std::string_view name) {
    JNIEnv* env = context->Env();
    const JniLocalFrame frame(env);
    const jvalue argument{.l = context->NewText(env, name)};
    // The formatted name only labels errors, as in "the Java method Class.forName(com.example.Api)
    // threw ...".
    jobject found = context->CallSupport(env, context->findClass, Format("Class.forName({0})", name), &argument);
    // `found` dies with the frame, so the body gets a global reference of its own.
    auto body = std::make_shared<JniClassBody>(context, static_cast<jclass>(env->NewGlobalRef(found)));
    return {std::string(name), std::move(body)};
}

JavaObject JniJava::New(const JavaClass& type, const JavaArguments& arguments) {
    JNIEnv* env = context->Env();
    const JniLocalFrame frame(env);
    const jvalue values[] = {{.l = ClassOf(type)}, {.l = context->ToJavaArray(env, arguments)}};
    // `Wrap` takes its global reference while the frame is still open; the new object's local
    // reference is freed just after.
    return context->Wrap(env, context->CallSupport(env, context->newObject, type.Name() + ".<init>", values));
}

JavaValue JniJava::CallStatic(const JavaClass& type, std::string_view method, JavaType result,
                              const JavaArguments& arguments) {
    JNIEnv* env = context->Env();
    const JniLocalFrame frame(env);
    const std::string name = Format("{0}.{1}", type.Name(), method);
    // Static and instance calls share one support method: here the class is set and the object is
    // null, and `Call` does the reverse.
    const jvalue values[] = {{.l = ClassOf(type)},
                             {.l = nullptr},
                             {.l = context->NewText(env, method)},
                             {.l = context->ToJavaArray(env, arguments)}};
    // The kind is checked after the method has run, so an error about the result does not mean
    // that the call had no effect.
    return JavaValue::Conform(context->FromJava(env, context->CallSupport(env, context->call, name, values)), result,
                              name);
}

JavaValue JniJava::Call(const JavaObject& object, std::string_view method, JavaType result,
                        const JavaArguments& arguments) {
    // A null handle has no body, so this one test rejects both null and foreign objects before
    // Java is entered.
    const auto* body = dynamic_cast<const JniObjectBody*>(object.Body());
    if (!body)
        throw JavaError(Format("the Java method {0} was called on null or on an object of another interop", method));
    JNIEnv* env = context->Env();
    const JniLocalFrame frame(env);
    // Asks Java for the object's class on each call, since the error label needs it and a handle
    // does not store it. That request opens and closes its own nested frame.
    const std::string name = Format("{0}.{1}", body->ClassName(), method);
    const jvalue values[] = {{.l = nullptr},
                             {.l = body->global},
                             {.l = context->NewText(env, method)},
                             {.l = context->ToJavaArray(env, arguments)}};
    return JavaValue::Conform(context->FromJava(env, context->CallSupport(env, context->call, name, values)), result,
                              name);
}

JavaValue JniJava::GetStatic(const JavaClass& type, std::string_view field, JavaType result) {
    JNIEnv* env = context->Env();
    const JniLocalFrame frame(env);
    const std::string name = Format("{0}.{1}", type.Name(), field);
    const jvalue values[] = {{.l = ClassOf(type)}, {.l = context->NewText(env, field)}};
    return JavaValue::Conform(context->FromJava(env, context->CallSupport(env, context->getStatic, name, values)),
                              result, name);
}

JavaObject JniJava::Proxy(std::string_view interfaceName, std::shared_ptr<JavaProxyHandler> handler) {
    // Refused here, because `Dispatch` calls the handler without a null test.
    if (!handler)
        throw JavaError(Format("a proxy for {0} needs a handler", interfaceName));
    // Gives a handle with a global reference, which stays valid after `FindClass` has popped its
    // own frame.
    const JavaClass type = FindClass(interfaceName);
    JNIEnv* env = context->Env();
    const JniLocalFrame frame(env);
    // Until the proxy exists the `unique_ptr` owns the target, so it is freed when the support
    // call throws.
    auto target = std::make_unique<JniProxyTarget>(JniProxyTarget{context, std::move(handler)});
    // The address travels as a long, and `Dispatch` and `Release` cast it back. The target must
    // therefore stay at this address for as long as Java holds the handle.
    const jvalue values[] = {{.l = ClassOf(type)}, {.j = static_cast<jlong>(reinterpret_cast<intptr_t>(target.get()))}};
    JavaObject made =
        context->Wrap(env, context->CallSupport(env, context->proxy, Format("proxy of {0}", interfaceName), values));
    // From here Java's cleaner owns the target.
    static_cast<void>(target.release());
    return made;
}

void JniJava::Settle(double /*realSeconds*/) {}
