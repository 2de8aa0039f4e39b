#pragma once

#include "engine/java/jni/JniJava.h"
#include "tests/support/EngineTest.h"

/// A stepped engine whose Java is a real virtual machine, with the test's Java classes on its class path. The
/// machine starts once per process and stays.
class JvmTest : public EngineTest {
protected:
    static JavaVM* Machine() {
        static JavaVM* const machine =
            JniJava::StartMachine({"-Djava.class.path=" JNI_TEST_CLASS_PATH, "-Xcheck:jni", "-Xss2m"});
        return machine;
    }

    /// Waits for the answers that the test SDK has started on its own threads.
    void JoinAnswers() { java.CallStatic(java.FindClass("com.sdk.tavrel.VqdApi"), "join", JavaType::Void); }

    JniJava java{Machine()};
};
