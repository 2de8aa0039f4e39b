/*
 * Plays the account SDK for tests, giving fixed answers and remembering the events that the game
 * tracks. The constructor defines the Java methods: simple queries return their value directly,
 * while the agreement and login calls return at once and answer through their listener on the Java
 * thread. Tracked events pass through Record into a list guarded by a mutex, and tests read copies
 * of it.
 */
#pragma once

#include "tests/game/bridge/SdkDouble.h"

#include <mutex>

/// An account SDK registered with the in-process Java: it records the events it is given and answers the
/// agreement query on the Java thread.
class FakeSdk final : public SdkDouble {
public:
    struct Event {
        std::string name;
        // Empty when the event came without properties; otherwise their text, so that events can
        // be compared as strings.
        std::string properties;
        bool operator==(const Event&) const = default;
    };

    FakeSdk() {
        Define("SSTrack", [this](const JavaArguments& arguments) { return Record(arguments); });
        Define("getAdSceneIdEcpm", [](const JavaArguments&) { return JavaValue(-1.0); });
        Define("getChannel", [](const JavaArguments&) { return JavaValue("store"); });
        Define("getUserAgreementUrl", [](const JavaArguments& arguments) {
            const JavaObject answer = arguments.at(0).AsObject();
            // The listener is captured by value because the arguments may be gone by the time the
            // Java thread runs this.
            InProcessJava::Get().RunOnJavaThread([answer] {
                JavaInterop& java = JavaInterop::Get();
                const JavaObject urls = java.NewJsonObject();
                java.Call(urls, "put", JavaType::Object, {"user_agreement_url", "https://localhost/terms"});
                java.Call(answer, "onSuccess", JavaType::Void, {urls});
            });
            return JavaValue();
        });
        Define("touristLogin", [](const JavaArguments& arguments) {
            const JavaObject answer = arguments.at(0).AsObject();
            InProcessJava::Get().RunOnJavaThread([answer] {
                JavaInterop& java = JavaInterop::Get();
                const JavaObject login = java.NewJsonObject();
                java.Call(login, "put", JavaType::Object, {"id", "u-9"});
                java.Call(login, "put", JavaType::Object, {"openid", "o-9"});
                java.Call(answer, "onSuccess", JavaType::Void, {login});
                // A second answer that is a string and not a JSON object, so the caller also meets
                // one that it cannot read as a login.
                java.Call(answer, "onSuccess", JavaType::Void, {"not a login"});
            });
            return JavaValue();
        });
    }

    /// Registers the SDK's entry class; the SDK lives as long as the returned handle.
    static std::shared_ptr<FakeSdk> Attach() { return SdkDouble::Attach<FakeSdk>(); }

    // Returns a copy made under the lock, so the caller can go through it while more events
    // arrive.
    std::vector<Event> Events() const {
        const std::lock_guard lock(mutex);
        return events;
    }

    /// The events so far, oldest first, each as its name, a space and its properties.
    std::vector<std::string> EventTexts() const {
        std::vector<std::string> texts;
        // Events() takes the lock itself. Locking here as well would hang, since std::mutex cannot
        // be locked twice by one thread.
        for (const Event& event : Events())
            texts.push_back(event.name + " " + event.properties);
        return texts;
    }

private:
    JavaValue Record(const JavaArguments& arguments) {
        Event event{arguments.at(0).AsString(), ""};
        // Properties may come as a string or as a Java object, which is turned into text through
        // its toString. This happens before the lock is taken, so no Java call runs while the
        // mutex is held.
        if (arguments.size() > 1)
            event.properties =
                arguments[1].Type() == JavaType::String
                    ? arguments[1].AsString()
                    : JavaInterop::Get().Call(arguments[1].AsObject(), "toString", JavaType::String).AsString();
        const std::lock_guard lock(mutex);
        events.push_back(std::move(event));
        return {};
    }

    // Mutable so that the const readers can lock it.
    mutable std::mutex mutex;
    std::vector<Event> events;
};
