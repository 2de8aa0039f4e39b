#pragma once

#include "framework/core/IReference.h"

#include <algorithm>
#include <concepts>
#include <memory>
#include <vector>

/// Idle plain objects of one type, reused last in, first out. Main thread only.
template <class T>
requires std::derived_from<T, IReference> && std::default_initializable<T>
class PoolObject {
public:
    virtual ~PoolObject() = default;

    /// Releases the object and keeps it, once however often it is pushed.
    virtual void Push(std::shared_ptr<T> t) {
        if (!t)
            return;
        if (std::ranges::find(pool, t) == pool.end())
            pool.push_back(t);
        t->Release();
    }

    /// The most recently pushed object, or a new one; readied before it is returned.
    virtual std::shared_ptr<T> Pop() {
        std::shared_ptr<T> t;
        if (pool.empty()) {
            t = std::make_shared<T>();
        } else {
            t = std::move(pool.back());
            pool.pop_back();
        }
        t->Create();
        return t;
    }

    int Count() const { return static_cast<int>(pool.size()); }

    /// Forgets every idle object.
    virtual void Clear() { pool.clear(); }

private:
    std::vector<std::shared_ptr<T>> pool;
};
