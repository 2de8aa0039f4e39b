#pragma once

#include "engine/base/TypeName.h"
#include "framework/core/PelmoPool.h"
#include "framework/core/PoolObject.h"
#include "framework/core/SingletonMono.h"

#include <map>
#include <stdexcept>
#include <string>
#include <typeindex>

/// The pools of scene objects by key, and of plain objects by class name. Every `releaseInterval` seconds of real
/// time it destroys the idle objects of every scene-object pool; objects out in use and pending delayed returns
/// are kept.
class PoolManager : public SingletonMono<PoolManager> {
public:
    /// Seconds of real time between sweeps.
    int releaseInterval = 10;

    /// The pool keyed by the template's object name, made for that template on first request.
    PelmoPool& RegisterGoPool(const Ref<SceneObject>& torbel);

    /// The pool under `key`, made for that template on first request; an existing pool keeps its template.
    PelmoPool& RegisterGoPool(const Ref<SceneObject>& torbel, const std::string& key);

    /// Destroys every object of the pool, the pending returns included, and forgets it.
    void UnRegisterGoPool(const std::string& key);

    /// The same for every pool.
    void ClearGoPool();

    /// The pool under T's class name, made on first request. Throws when another class of that name has it.
    template <class T>
    PoolObject<T>& RegisterObjectPool() {
        Entry& entry = ObjPool[TypeName(typeid(T))];
        if (!entry.pool)
            entry = {typeid(T), std::make_shared<PoolObject<T>>()};
        if (entry.type != typeid(T))
            throw std::logic_error("two pooled classes are named " + TypeName(typeid(T)));
        return *std::static_pointer_cast<PoolObject<T>>(entry.pool);
    }

    /// Empties that pool, when there is one; it stays registered.
    template <class T>
    void UnRegisterObjectPool() {
        const auto found = ObjPool.find(TypeName(typeid(T)));
        if (found != ObjPool.end() && found->second.type == typeid(T))
            std::static_pointer_cast<PoolObject<T>>(found->second.pool)->Clear();
    }

    /// Forgets every plain-object pool.
    void ClearObjPool() { ObjPool.clear(); }

protected:
    void Start() override;
    void Update() override;

private:
    struct Entry {
        std::type_index type = typeid(void);
        std::shared_ptr<void> pool;
    };

    /// Real time of the last sweep, or of `Start`.
    double timeCount = 0;
    std::map<std::string, std::unique_ptr<PelmoPool>> GoPool;
    std::map<std::string, Entry> ObjPool;
};
