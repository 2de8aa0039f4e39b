/*
 * Carries values, calls and exceptions across JNI through static methods of one Java support
 * class. `Open` resolves that class once, and the other conversions rely on the global references
 * and method IDs it stores. On the way out, `ToJava` boxes arguments and `CallSupport` makes the
 * call, then `ThrowPending` turns a Java exception into a C++ one. On the way in, Java enters
 * through `Dispatch`, which runs the proxy's handler and turns a C++ exception into a Java one.
 * Object and class bodies share the context and use its open flag to decide whether to release
 * their references.
 */
#include "engine/java/jni/JniContext.h"

#include "engine/base/Format.h"

namespace {

/// Detaches a thread that the interop attached when the thread ends.
struct Attachment {
    // Stays null on a thread that was already attached, which is then left attached when it ends.
    JavaVM* vm = nullptr;
    ~Attachment() {
        if (vm)
            vm->DetachCurrentThread();
    }
};

thread_local Attachment attachment;

/// What the support class throws when a class, method or field cannot be found.
constexpr std::string_view missingClass = "org.lumbri.interop.JniSupport$Missing";

/// Raises a RuntimeException with the message in Java, for a failure of the game's handler.
void ThrowToJava(JNIEnv* env, const JniContext& context, const char* message) {
    // JNI allows very few calls while an exception is pending, and `FindClass` is not one of them.
    if (env->ExceptionCheck())
        env->ExceptionClear();
    // If even this class is not found, the error that `FindClass` raised stays pending and reaches
    // the Java caller instead.
    jclass type = env->FindClass("java/lang/RuntimeException");
    if (!type)
        return;
    try {
        const JniLocalFrame frame(env);
        jmethodID constructor = env->GetMethodID(type, "<init>", "(Ljava/lang/String;)V");
        jobject thrown = constructor ? env->NewObject(type, constructor, context.NewText(env, message)) : nullptr;
        if (thrown && !env->ExceptionCheck()) {
            // This only marks the exception as pending. Java sees it once `Dispatch` returns, and
            // popping the local frame on the way out is allowed meanwhile.
            env->Throw(static_cast<jthrowable>(thrown));
            return;
        }
    } catch (const std::exception&) {
    }
    // Reached when the message could not be turned into a Java exception; a fixed text then takes
    // its place.
    if (env->ExceptionCheck())
        env->ExceptionClear();
    env->ThrowNew(type, "the game's handler failed");
}

// The handle is the address of the `JniProxyTarget` that `JniJava::Proxy` passed to Java as a
// long. There is no local frame here, because popping one would free the reference that is
// returned.
jobject JNICALL Dispatch(JNIEnv* env, jclass, jlong handle, jstring method, jobjectArray arguments) {
    const auto* target = reinterpret_cast<const JniProxyTarget*>(handle);
    const JniContext& context = *target->context;
    if (!context.IsOpen()) {
        ThrowToJava(env, context, "the game has closed its Java interop");
        return nullptr;
    }
    // A C++ exception must not unwind into the virtual machine, so it is caught here and raised
    // again in Java.
    try {
        const std::string name = context.TextOf(env, method);
        JavaArguments values;
        const jsize count = env->GetArrayLength(arguments);
        for (jsize i = 0; i < count; ++i) {
            jobject item = env->GetObjectArrayElement(arguments, i);
            context.ThrowPending(env, name);
            values.push_back(context.FromJava(env, item));
            // Frees each item at once, so a long argument list does not pile up local references.
            // An object that `FromJava` wrapped has its own global reference by then.
            env->DeleteLocalRef(item);
        }
        return context.ToJava(env, target->handler->Invoke(name, values));
    } catch (const std::exception& error) {
        ThrowToJava(env, context, error.what());
        return nullptr;
    }
}

// Drops the target's shares of the context and the handler. If the handler's share is the last,
// its destructor runs on the thread that Java calls from.
void JNICALL Release(JNIEnv*, jclass, jlong handle) {
    delete reinterpret_cast<JniProxyTarget*>(handle);
}

} // namespace

JniLocalFrame::JniLocalFrame(JNIEnv* env) : env(env) {
    // A failed push leaves an exception pending, which is cleared before throwing. As the
    // constructor then does not finish, the destructor does not pop a frame that was never pushed.
    if (env->PushLocalFrame(32) != 0) {
        env->ExceptionClear();
        throw JavaError("Java has no room for more local references");
    }
}

// The context must be owned by a `shared_ptr` from the start, because `Wrap` hands out further
// shares with `shared_from_this`.
std::shared_ptr<JniContext> JniContext::Open(JavaVM* vm) {
    auto context = std::make_shared<JniContext>(vm);
    context->Resolve(context->Env());
    return context;
}

// A `JNIEnv` is valid only on its own thread, so it is asked for anew rather than stored in the
// context.
JNIEnv* JniContext::Env() const {
    JNIEnv* env = nullptr;
    const jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8);
    if (state == JNI_OK)
        return env;
    if (state != JNI_EDETACHED)
        throw JavaError("the Java virtual machine gives this thread no environment");
    // A daemon thread does not hold up the machine's shutdown.
    if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) != JNI_OK)
        throw JavaError("this thread cannot join the Java virtual machine");
    // Recorded only after this code has attached the thread, so that the thread's end detaches it.
    // Later calls on the thread find it attached and return earlier.
    attachment.vm = vm;
    return env;
}

jmethodID JniContext::Static(JNIEnv* env, const char* name, const char* signature) {
    jmethodID method = env->GetStaticMethodID(support, name, signature);
    ThrowPending(env, name);
    return method;
}

void JniContext::Resolve(JNIEnv* env) {
    const JniLocalFrame frame(env);
    jclass found = env->FindClass(std::string(supportClass).c_str());
    ThrowPending(env, "FindClass");
    // The local references die with the frame and belong to this thread; global ones serve all
    // threads. Holding the class also keeps it loaded, and the method IDs below are valid only as
    // long as it is.
    support = static_cast<jclass>(env->NewGlobalRef(found));
    objectClass = static_cast<jclass>(env->NewGlobalRef(env->FindClass("java/lang/Object")));
    ThrowPending(env, "FindClass");
    findClass = Static(env, "findClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    newObject = Static(env, "newObject", "(Ljava/lang/Class;[Ljava/lang/Object;)Ljava/lang/Object;");
    call = Static(env, "call",
                  "(Ljava/lang/Class;Ljava/lang/Object;Ljava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;");
    getStatic = Static(env, "getStatic", "(Ljava/lang/Class;Ljava/lang/String;)Ljava/lang/Object;");
    // The `J` is a 64-bit long that carries the target's address.
    proxy = Static(env, "proxy", "(Ljava/lang/Class;J)Ljava/lang/Object;");
    kindOf = Static(env, "kindOf", "(Ljava/lang/Object;)I");
    asBool = Static(env, "asBool", "(Ljava/lang/Object;)Z");
    asLong = Static(env, "asLong", "(Ljava/lang/Object;)J");
    asDouble = Static(env, "asDouble", "(Ljava/lang/Object;)D");
    ofBool = Static(env, "ofBool", "(Z)Ljava/lang/Object;");
    ofInt = Static(env, "ofInt", "(I)Ljava/lang/Object;");
    ofLong = Static(env, "ofLong", "(J)Ljava/lang/Object;");
    ofDouble = Static(env, "ofDouble", "(D)Ljava/lang/Object;");
    text = Static(env, "text", "([B)Ljava/lang/String;");
    bytes = Static(env, "bytes", "(Ljava/lang/String;)[B");
    className = Static(env, "className", "(Ljava/lang/Object;)Ljava/lang/String;");
    messageOf = Static(env, "messageOf", "(Ljava/lang/Throwable;)Ljava/lang/String;");
    // Java binds these by name and signature, so both must match the support class's native
    // declarations exactly. The count passed to `RegisterNatives` must match the array's length.
    const JNINativeMethod natives[] = {
        {const_cast<char*>("dispatch"), const_cast<char*>("(JLjava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;"),
         reinterpret_cast<void*>(&Dispatch)},
        {const_cast<char*>("release"), const_cast<char*>("(J)V"), reinterpret_cast<void*>(&Release)},
    };
    env->RegisterNatives(support, natives, 2);
    ThrowPending(env, "RegisterNatives");
}

void JniContext::ThrowPending(JNIEnv* env, std::string_view method) const {
    if (!env->ExceptionCheck())
        return;
    jthrowable thrown = env->ExceptionOccurred();
    // Cleared before the support class is asked about the exception, since those calls may not run
    // with one pending. The local reference keeps the object reachable.
    env->ExceptionClear();
    std::string type = "java.lang.Throwable";
    std::string message;
    try {
        const JniLocalFrame frame(env);
        jvalue argument{.l = thrown};
        type = TextOf(env, static_cast<jstring>(CallSupport(env, className, "className", &argument)));
        message = TextOf(env, static_cast<jstring>(CallSupport(env, messageOf, "messageOf", &argument)));
    } catch (const JavaError&) {
        // The exception is reported with what is known of it.
    }
    // Made before the inner frame was pushed, so that frame does not free it.
    env->DeleteLocalRef(thrown);
    // A failed lookup becomes a plain `JavaError`, which lets callers tell it from a method that
    // ran and threw.
    if (type == missingClass)
        throw JavaError(message);
    throw JavaException(std::string(method), type, message);
}

// The result is a local reference, which lives until the caller's frame is popped or the caller
// deletes it.
jobject JniContext::CallSupport(JNIEnv* env, jmethodID method, std::string_view name, const jvalue* arguments) const {
    jobject result = env->CallStaticObjectMethodA(support, method, arguments);
    ThrowPending(env, name);
    return result;
}

// Passes the bytes with their length, so the text needs no terminator. `NewStringUTF` would need
// one, and expects modified UTF-8.
jstring JniContext::NewText(JNIEnv* env, std::string_view value) const {
    jbyteArray utf8 = env->NewByteArray(static_cast<jsize>(value.size()));
    ThrowPending(env, "NewByteArray");
    env->SetByteArrayRegion(utf8, 0, static_cast<jsize>(value.size()), reinterpret_cast<const jbyte*>(value.data()));
    const jvalue argument{.l = utf8};
    jobject made = env->CallStaticObjectMethodA(support, text, &argument);
    // Allowed even with an exception pending, so the array is freed whether or not the call
    // failed.
    env->DeleteLocalRef(utf8);
    ThrowPending(env, "text");
    return static_cast<jstring>(made);
}

// A null gives an empty string; `FromJava` tests for null first, so there the two stay distinct.
std::string JniContext::TextOf(JNIEnv* env, jstring value) const {
    if (!value)
        return {};
    const jvalue argument{.l = value};
    auto* utf8 = static_cast<jbyteArray>(env->CallStaticObjectMethodA(support, bytes, &argument));
    // Does not use `ThrowPending`, which itself calls this method to read the exception's texts
    // and could come back here without end.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        throw JavaError("a Java text cannot be read");
    }
    // The size counts bytes, not characters.
    std::string result(static_cast<size_t>(env->GetArrayLength(utf8)), '\0');
    env->GetByteArrayRegion(utf8, 0, static_cast<jsize>(result.size()), reinterpret_cast<jbyte*>(result.data()));
    env->DeleteLocalRef(utf8);
    return result;
}

jobject JniContext::ToJava(JNIEnv* env, const JavaValue& value) const {
    jvalue argument{};
    switch (value.Type()) {
    case JavaType::Void:
        return nullptr;
    case JavaType::Bool:
        argument.z = value.AsBool() ? JNI_TRUE : JNI_FALSE;
        return CallSupport(env, ofBool, "ofBool", &argument);
    case JavaType::Int:
        argument.i = value.AsInt();
        return CallSupport(env, ofInt, "ofInt", &argument);
    case JavaType::Long:
        argument.j = value.AsLong();
        return CallSupport(env, ofLong, "ofLong", &argument);
    case JavaType::Double:
        argument.d = value.AsDouble();
        return CallSupport(env, ofDouble, "ofDouble", &argument);
    case JavaType::String:
        return NewText(env, value.AsString());
    case JavaType::Object:
        break;
    }
    // The raw pointer outlives the temporary handle because `value` holds a share of the same
    // body. The cast gives null for a body of another implementation.
    const auto* body = dynamic_cast<const JniObjectBody*>(value.AsObject().Body());
    if (!body)
        throw JavaError("an object of another Java interop cannot go to JNI");
    // A fresh local reference, so callers can delete the result as they do a boxed one without
    // touching the handle's global reference.
    return env->NewLocalRef(body->global);
}

jobjectArray JniContext::ToJavaArray(JNIEnv* env, const JavaArguments& arguments) const {
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(arguments.size()), objectClass, nullptr);
    ThrowPending(env, "NewObjectArray");
    for (size_t i = 0; i < arguments.size(); ++i) {
        jobject item = ToJava(env, arguments[i]);
        env->SetObjectArrayElement(array, static_cast<jsize>(i), item);
        // The array now refers to the item itself, so the number of local references does not grow
        // with the argument count.
        env->DeleteLocalRef(item);
    }
    return array;
}

JavaValue JniContext::FromJava(JNIEnv* env, jobject value) const {
    if (!value)
        return {};
    const jvalue argument{.l = value};
    const jint kind = env->CallStaticIntMethodA(support, kindOf, &argument);
    ThrowPending(env, "kindOf");
    // The numbers 1 to 5 are a contract with the support class's `kindOf`. Any other number is
    // treated as a plain object.
    switch (kind) {
    case 1: {
        const jboolean flag = env->CallStaticBooleanMethodA(support, asBool, &argument);
        ThrowPending(env, "asBool");
        return flag == JNI_TRUE;
    }
    case 2:
    case 3: {
        const jlong number = env->CallStaticLongMethodA(support, asLong, &argument);
        ThrowPending(env, "asLong");
        // Int and long share one call, and the kind picks the width: a 7 of kind 2 becomes an
        // `Int`, of kind 3 a `Long`.
        return kind == 2 ? JavaValue(static_cast<int32_t>(number)) : JavaValue(static_cast<int64_t>(number));
    }
    case 4: {
        const jdouble number = env->CallStaticDoubleMethodA(support, asDouble, &argument);
        ThrowPending(env, "asDouble");
        return static_cast<double>(number);
    }
    case 5:
        return TextOf(env, static_cast<jstring>(value));
    default:
        return Wrap(env, value);
    }
}

JavaObject JniContext::Wrap(JNIEnv* env, jobject local) const {
    if (!local)
        return {};
    // The caller still owns the local reference. The body takes a share of the context, which it
    // needs when it is destroyed.
    return JavaObject(std::make_shared<JniObjectBody>(shared_from_this(), env->NewGlobalRef(local)));
}

JniObjectBody::~JniObjectBody() {
    // An exception that left a destructor would end the process, and `Env` can throw when the last
    // handle goes on a thread that cannot be attached.
    try {
        if (context->IsOpen())
            context->Env()->DeleteGlobalRef(global);
    } catch (const JavaError&) {
        // A thread that cannot join the machine any more leaves the reference to the machine's end.
    }
}

std::string JniObjectBody::ClassName() const {
    JNIEnv* env = context->Env();
    // The text is copied into a `std::string` before the frame is popped, so nothing returned
    // depends on it.
    const JniLocalFrame frame(env);
    const jvalue argument{.l = global};
    return context->TextOf(env,
                           static_cast<jstring>(context->CallSupport(env, context->className, "className", &argument)));
}

JniClassBody::~JniClassBody() {
    try {
        if (context->IsOpen())
            context->Env()->DeleteGlobalRef(global);
    } catch (const JavaError&) {
        // As for objects.
    }
}
