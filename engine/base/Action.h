#pragma once

#include "engine/base/Ref.h"

/// A stored callback. Calling an empty one does nothing, and copying one allocates nothing.
///
///     Action<int> a{this, &Hub::ShowLevel};             // weak; equal to any other of this target and method
///     Action<int> b = Weak([this](int level) { ... });  // weak; equal only to its own copies
///     Action<int> c = Strong([this](int level) { ... }); // keeps a screen alive until it has run
///
/// A target that is not `Referable` must live for the process, as the singletons do.
template <class... Arguments>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    template <class Callback>
    requires(!std::same_as<Callback, Action> && std::invocable<Callback&, Arguments...>) Action(Callback callback)
        : body(Own(new Closure<Callback>(std::move(callback)))) {}

    template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method> Action(Target* target, Method method)
        : body(Own(new BoundMethod<Target, Method>(target, method))) {}

    void operator()(Arguments... arguments) const {
        // The copy keeps a callback alive that replaces or drops itself while it runs.
        if (const std::shared_ptr<Body> running = body)
            running->Invoke(std::forward<Arguments>(arguments)...);
    }

    explicit operator bool() const { return body != nullptr; }

    bool operator==(const Action& other) const {
        return body == other.body || (body && other.body && body->Equals(*other.body));
    }

private:
    struct Body {
        virtual ~Body() = default;
        virtual void Invoke(Arguments... arguments) = 0;
        virtual bool Equals(const Body&) const { return false; }
    };

    template <class Callback>
    struct Closure final : Body {
        explicit Closure(Callback callback) : callback(std::move(callback)) {}
        void Invoke(Arguments... arguments) override { callback(std::forward<Arguments>(arguments)...); }

        Callback callback;
    };

    template <class Target, class Method>
    struct BoundMethod final : Body {
        static constexpr bool isWeak = std::derived_from<Target, Referable>;

        BoundMethod(Target* target, Method method) : target(target), method(method) {}

        void Invoke(Arguments... arguments) override {
            std::shared_ptr<const void> pin;
            if constexpr (isWeak) {
                if (!target)
                    return;
                pin = target->Pin();
            }
            ((*target).*method)(std::forward<Arguments>(arguments)...);
        }

        bool Equals(const Body& other) const override {
            const auto* bound = dynamic_cast<const BoundMethod*>(&other);
            return bound && bound->target == target && bound->method == method;
        }

        std::conditional_t<isWeak, Ref<Target>, Target*> target;
        Method method;
    };

    // Taking a base pointer keeps the compiler from building a control block for every lambda.
    static std::shared_ptr<Body> Own(Body* body) { return std::shared_ptr<Body>(body); }

    std::shared_ptr<Body> body;
};
