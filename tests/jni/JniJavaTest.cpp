#include "tests/jni/JvmTest.h"

namespace {

using JniJavaTest = JvmTest;

TEST_F(JniJavaTest, ValuesCrossBothWaysWithTheirKinds) {
    const JavaClass api = java.FindClass("com.sdk.tavrel.VqdApi");
    const JavaValue echoed =
        java.CallStatic(api, "echo", JavaType::String, {"狐狸 fox", int32_t{7}, int64_t{1} << 40, 0.5, true});
    EXPECT_EQ(echoed.AsString(), "狐狸 fox|7|1099511627776|0.5|true");
    // An int argument widens to a long parameter, and a long result widens to a double.
    EXPECT_EQ(java.CallStatic(api, "twice", JavaType::Double, {int32_t{21}}).AsDouble(), 42.0);
    const JavaObject sdk = java.CallStatic(api, "getInstance", JavaType::Object).AsObject();
    EXPECT_EQ(sdk.ClassName(), "com.sdk.tavrel.VqdApi");
    EXPECT_EQ(java.CallStatic(api, "getInstance", JavaType::Object).AsObject().ClassName(), sdk.ClassName());
}

TEST_F(JniJavaTest, AJavaExceptionBecomesAnErrorNamingItsClassAndMessage) {
    const JavaClass api = java.FindClass("com.sdk.tavrel.VqdApi");
    try {
        java.CallStatic(api, "fail", JavaType::Void, {"broken 坏"});
        FAIL() << "no exception";
    } catch (const JavaException& error) {
        EXPECT_EQ(error.exceptionClass, "java.lang.IllegalStateException");
        EXPECT_EQ(error.message, "broken 坏");
    }
    // A failure of the interop itself is no Java exception.
    const auto failsToFind = [](const auto& call) {
        try {
            call();
        } catch (const JavaException&) {
            return false;
        } catch (const JavaError&) {
            return true;
        }
        return false;
    };
    EXPECT_TRUE(failsToFind([&] { java.CallStatic(api, "echo", JavaType::String, {"too few"}); }));
    EXPECT_TRUE(failsToFind([&] { java.CallStatic(api, "twice", JavaType::String, {int32_t{1}}); }));
    EXPECT_TRUE(failsToFind([&] { java.FindClass("com.sdk.tavrel.Missing"); }));
    EXPECT_TRUE(failsToFind([&] { java.GetStatic(api, "absent", JavaType::Int); }));
}

} // namespace
