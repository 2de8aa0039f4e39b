/*
 * Exercises the Java bridge against classes registered in the same process, so no Java machine is
 * needed. The fixture registers an example library with static methods, a field and a
 * constructible class, and the tests reach it through the general interface by name. Callbacks go
 * the other way: a proxy hands calls to a C++ handler, possibly on a Java thread, and the handler
 * queues the result for the main thread. Errors from either side must arrive as exceptions that
 * name the Java method.
 */
#include "engine/java/InProcessJava.h"

#include "tests/support/EngineTest.h"

#include <atomic>
#include <deque>
#include <thread>

namespace {

constexpr const char* sdkClass = "com.example.sdk.Api";
constexpr const char* callbackInterface = "com.example.sdk.callback.InitCallBack";

/// An object that counts the living copies of its kind, so that a test sees it released.
struct Counter final : InProcessObject {
    // Atomic, because a handle, and with it the last hold on a counter, may be dropped on another
    // thread.
    static inline std::atomic<int> living = 0;

    explicit Counter(int32_t start) : InProcessObject("com.example.sdk.Counter"), value(start) {
        ++living;
        // Adds to the value and returns the new total, so a counter started at 40 answers 42 to an
        // add of 2. The lambda holds a bare pointer to the object that it is defined on.
        Define("add", [this](const JavaArguments& arguments) {
            ExpectArguments("add", arguments, 1);
            return JavaValue(value += arguments[0].AsLong());
        });
    }
    ~Counter() override { --living; }

    int64_t value;
};

/// Stands for a Java library: an entry object from a static method, and an initialisation that answers a
/// callback from a Java thread.
void RegisterSdk() {
    // The methods are plain lambdas that unpack their own arguments. The count method returns a
    // 32-bit integer on purpose, so that a test can ask for it as a long.
    InProcessJava::Get().Register({
        .name = sdkClass,
        .statics = {{"describe",
                     [](const JavaArguments& arguments) {
                         ExpectArguments("describe", arguments, 5);
                         return JavaValue(Format("{0}/{1}/{2}/{3}/{4}", arguments[0].AsString(), arguments[1].AsInt(),
                                                 arguments[2].AsLong(), arguments[3].AsBool(),
                                                 arguments[4].AsDouble()));
                     }},
                    {"count", [](const JavaArguments&) { return JavaValue(int32_t{3}); }},
                    {"initSdk",
                     [](const JavaArguments& arguments) {
                         // Reports a missing activity at once, on the caller's thread and before
                         // anything is queued, so the callback is not called in that case.
                         if (!arguments.at(0).AsObject())
                             throw JavaThrowable("java.lang.IllegalStateException", "no activity");
                         // Takes a handle of its own, which the lambda below copies, because the
                         // call may have returned and its arguments may be gone when the Java
                         // thread runs.
                         const JavaObject callback = arguments.at(1).AsObject();
                         InProcessJava::Get().RunOnJavaThread([callback] {
                             JavaInterop::Get().Call(callback, "onInitSuccess", JavaType::Void, {"ready"});
                         });
                         return JavaValue();
                     }},
                    {"crash", [](const JavaArguments&) -> JavaValue { throw std::runtime_error("boom"); }}},
        .fields = {{"currentActivity", JavaValue(JavaInterop::Get().NewJsonObject())}},
    });
    // The constructor's arguments are checked under the name <init>, as Java calls it. The shared
    // pointer passes the counter to the bridge, and it lives until the last handle goes.
    InProcessJava::Get().Register({.name = "com.example.sdk.Counter", .construct = [](const JavaArguments& arguments) {
                                       ExpectArguments("<init>", arguments, 1);
                                       return std::make_shared<Counter>(arguments[0].AsInt());
                                   }});
}

/// The game's side of the callback: it may only post to a queue that the main thread drains.
struct InitCallBack final : JavaProxyHandler {
    // Guards the queue and the caller, which the Java thread writes. The answer needs no lock,
    // since it is set by a queued function that RunOldest runs on the draining thread.
    std::mutex mutex;
    std::deque<std::function<void()>> queue;
    std::thread::id caller;
    std::optional<std::string> answer;

    JavaValue Invoke(std::string_view method, const JavaArguments& arguments) override {
        // An unknown method throws an ordinary C++ exception, which the bridge has to turn into a
        // Java one.
        if (method != "onInitSuccess")
            throw std::invalid_argument(Format("no such method {0}", method));
        // Copied out of the arguments before queuing, because the function runs after this call
        // has ended.
        const std::string text = arguments.at(0).AsString();
        const std::lock_guard lock(mutex);
        caller = std::this_thread::get_id();
        queue.push_back([this, text] { answer = text; });
        return {};
    }

    // Runs one queued function and returns true, or returns false at once when there is none.
    bool RunOldest() {
        std::function<void()> oldest;
        {
            const std::lock_guard lock(mutex);
            if (queue.empty())
                return false;
            // Moved out before the pop destroys the element.
            oldest = std::move(queue.front());
            queue.pop_front();
        }
        // Runs after the lock is released, so that a function which posts again does not block on
        // the same mutex.
        oldest();
        return true;
    }
};

class InProcessJavaTest : public EngineTest {
protected:
    JavaInterop& java = JavaInterop::Get();
    // The comma makes the registration run first; the class could not be found before it.
    JavaClass sdk = (RegisterSdk(), java.FindClass(sdkClass));
};

TEST_F(InProcessJavaTest, CallsAStaticMethodWithEveryKindOfArgument) {
    // The long is 2 to the power of 40, or 1099511627776, which would not survive being cut to 32
    // bits.
    const JavaArguments arguments{"fox", int32_t{7}, int64_t{1} << 40, true, 0.5};
    EXPECT_EQ(java.CallStatic(sdk, "describe", JavaType::String, arguments).AsString(), "fox/7/1099511627776/True/0.5");
    EXPECT_EQ(java.CallStatic(sdk, "count", JavaType::Long).AsLong(), 3) << "an int widens to a long";
    EXPECT_TRUE(java.GetStatic(sdk, "currentActivity", JavaType::Object).AsObject());

    // Widening is the limit of the conversion: an integer is not turned into a string for the
    // caller. The calls below fail for too few arguments, an unknown method and an unknown class.
    EXPECT_THROW(java.CallStatic(sdk, "count", JavaType::String), JavaError);
    EXPECT_THROW(java.CallStatic(sdk, "describe", JavaType::String, {"fox"}), JavaError);
    EXPECT_THROW(java.CallStatic(sdk, "missing", JavaType::Void), JavaError);
    EXPECT_THROW(java.FindClass("com.example.Missing"), JavaError);
}

TEST_F(InProcessJavaTest, CallsAnObjectAndReleasesItWithItsLastHandle) {
    JavaObject counter = java.New(java.FindClass("com.example.sdk.Counter"), {int32_t{40}});
    // A second handle to the same object, not a second counter.
    JavaObject copy = counter;
    EXPECT_EQ(java.Call(copy, "add", JavaType::Long, {int64_t{2}}).AsLong(), 42);
    EXPECT_THROW(java.Call(copy, "add", JavaType::Long, {"two"}), JavaError);
    EXPECT_THROW(java.Call(JavaObject(), "add", JavaType::Long, {int64_t{2}}), JavaError);
    // One handle remains, so the counter must still be living; clearing the copy releases it.
    counter = {};
    EXPECT_EQ(Counter::living, 1);
    copy = {};
    EXPECT_EQ(Counter::living, 0);
}

TEST_F(InProcessJavaTest, AProxyCalledOnAJavaThreadReachesTheMainThroughAQueue) {
    const auto handler = std::make_shared<InitCallBack>();
    const JavaObject activity = java.GetStatic(sdk, "currentActivity", JavaType::Object).AsObject();
    // The activity comes from the library's static field and is not null, so initSdk goes on to
    // start the callback.
    java.CallStatic(sdk, "initSdk", JavaType::Void, {activity, java.Proxy(callbackInterface, handler)});
    EXPECT_EQ(java.Proxy(callbackInterface, handler).ClassName(), callbackInterface);

    // A stepped frame waits for the Java thread, so the answer is there after exactly one frame.
    RunFrames(1);
    {
        // The caller was written on another thread, so it is read under the same lock.
        const std::lock_guard lock(handler->mutex);
        EXPECT_NE(handler->caller, std::this_thread::get_id());
    }
    // The Java thread has just queued the answer. It appears when this thread drains the queue,
    // and a second drain finds nothing.
    EXPECT_FALSE(handler->answer);
    EXPECT_TRUE(handler->RunOldest());
    EXPECT_EQ(handler->answer, "ready");
    EXPECT_FALSE(handler->RunOldest());
}

TEST_F(InProcessJavaTest, AJavaExceptionBecomesAnErrorNamingTheMethod) {
    try {
        // The first argument is null in place of an activity, which makes initSdk throw before it
        // uses the callback.
        java.CallStatic(sdk, "initSdk", JavaType::Void, {JavaValue(), JavaValue()});
        ADD_FAILURE() << "the call must throw";
    } catch (const JavaException& error) {
        EXPECT_EQ(error.method, "com.example.sdk.Api.initSdk");
        EXPECT_EQ(error.exceptionClass, "java.lang.IllegalStateException");
        EXPECT_STREQ(error.what(),
                     "the Java method com.example.sdk.Api.initSdk threw java.lang.IllegalStateException: no activity");
    }
    // Here the method throws a plain C++ exception, and the caller still gets the Java kind.
    EXPECT_THROW(java.CallStatic(sdk, "crash", JavaType::Void), JavaException);

    // A proxy that throws gives its Java caller the same; on a Java thread that ends in one logged error.
    const JavaObject proxy = java.Proxy(callbackInterface, std::make_shared<InitCallBack>());
    EXPECT_THROW(java.Call(proxy, "onInitFail", JavaType::Void, {int32_t{0}}), JavaException);
    InProcessJava::Get().RunOnJavaThread([proxy] { JavaInterop::Get().Call(proxy, "onInitFail", JavaType::Void); });
    RunFrames(1);
    // The handler's invalid_argument shows up as a java.lang.RuntimeException with its message
    // kept.
    EXPECT_EQ(log.TakeErrors("InitCallBack.onInitFail threw java.lang.RuntimeException: no such method"), 1);
}

TEST_F(InProcessJavaTest, AJsonObjectKeepsStringsAndNumbers) {
    const JavaObject json = java.NewJsonObject();
    // The key uid is put twice. The later value replaces the earlier but keeps its first place in
    // the text, as toString shows below.
    for (const auto& [key, value] : std::vector<std::pair<std::string, JavaValue>>{
             {"uid", "1000001"}, {"withdraw_id", int32_t{12}}, {"ecpm", 30.5}, {"desc", ""}, {"uid", "1000002"}})
        java.Call(json, "put", JavaType::Void, {key, value});

    EXPECT_EQ(java.Call(json, "get", JavaType::String, {"uid"}).AsString(), "1000002");
    EXPECT_EQ(java.Call(json, "getInt", JavaType::Int, {"withdraw_id"}).AsInt(), 12);
    // A number asked for as a string is written out, so 12 becomes "12".
    EXPECT_EQ(java.Call(json, "getString", JavaType::String, {"withdraw_id"}).AsString(), "12");
    EXPECT_EQ(java.Call(json, "getDouble", JavaType::Double, {"ecpm"}).AsDouble(), 30.5);
    EXPECT_EQ(java.Call(json, "toString", JavaType::String).AsString(),
              R"({"uid":"1000002","withdraw_id":12,"ecpm":30.5,"desc":""})");
    // An absent key throws, so it cannot be mistaken for an empty value.
    EXPECT_THROW(java.Call(json, "get", JavaType::String, {"absent"}), JavaException);

    // Constructed from text, the object is parsed at once, so the broken text below fails in the
    // constructor and not at the first read.
    const JavaObject read = java.New(java.FindClass(JavaInterop::jsonObjectClass), {R"({"url":"https://a","n":2})"});
    EXPECT_EQ(java.Call(read, "get", JavaType::String, {"url"}).AsString(), "https://a");
    EXPECT_THROW(java.New(java.FindClass(JavaInterop::jsonObjectClass), {"{"}), JavaException);
}

} // namespace
