#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

/// Says whether something is still there, also after its memory is gone.
class Lifetime {
public:
    Lifetime() = default;
    bool IsAlive() const { return alive && *alive; }

private:
    friend class Referable;
    explicit Lifetime(std::shared_ptr<bool> alive) : alive(std::move(alive)) {}

    std::shared_ptr<bool> alive;
};

/// Base of whatever a `Ref` or a weak callback may point to: scene objects, components, screens.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() { Expire(); }

    const Lifetime& Life() const { return life; }

    /// Wraps a lambda that captures `this`, or a routine of this object, so that it stops running once the
    /// object has expired.
    template <class Callback>
    auto Weak(Callback callback) const {
        if constexpr (requires { callback.EndWith(life); }) {
            callback.EndWith(life);
            return callback;
        } else {
            return [this, life = life, callback = std::move(callback)](auto&&... arguments) mutable {
                if (!life.IsAlive())
                    return;
                const auto pin = Pin();
                callback(std::forward<decltype(arguments)>(arguments)...);
            };
        }
    }

    /// Keeps a shared-owned object in memory while the result is held. The scene needs no such help: it frees
    /// its objects only between callbacks.
    virtual std::shared_ptr<const void> Pin() const { return nullptr; }

protected:
    /// From now on handles read as empty and weak callbacks do nothing.
    void Expire() { *life.alive = false; }

private:
    Lifetime life{std::make_shared<bool>(true)};
};

/// Base of shared-owned logic, such as a screen. Such an object may expire (the screen closes) and still be
/// held by a callback that has work left to do.
class LogicObject : public Referable, public std::enable_shared_from_this<LogicObject> {
public:
    /// Wraps a lambda that captures `this` and must run whatever happens to the object meanwhile: a claim's
    /// reply, an ad's result. The object's view may be gone by then.
    template <class Callback>
    auto Strong(Callback callback) const {
        return [self = shared_from_this(), callback = std::move(callback)](auto&&... arguments) mutable {
            callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    std::shared_ptr<const void> Pin() const override { return weak_from_this().lock(); }
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A handle that owns nothing and reads as empty once its target has expired. Using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), life(target ? target->Life() : Lifetime()) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    /// Null when empty. Do not keep the pointer beyond the current callback.
    T* Get() const { return life.IsAlive() ? target : nullptr; }

    T* operator->() const {
        if (!life.IsAlive())
            ThrowEmptyRef(typeid(T*));
        return target;
    }

    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return life.IsAlive(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

    /// Empty when the target is not a `Derived`.
    template <class Derived>
    Ref<Derived> As() const {
        return dynamic_cast<Derived*>(Get());
    }

private:
    T* target = nullptr;
    Lifetime life;
};
