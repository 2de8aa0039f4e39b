#pragma once

#include "framework/core/VintaroHelper.h"

#include <map>

/// A cache over the loader for display items: one loaded asset and at most one live instance per address.
/// An instance that was destroyed behind its back is forgotten, never handed out.
class VintaroSimple : public SingletonTemplate<VintaroSimple> {
public:
    /// At once when the asset is cached (with null when it is not a `T`); otherwise through the loader.
    template <class T>
    void LoadAssetAsync(const std::string& name, Action<std::shared_ptr<T>> onLoadSueccss, Action<> onLoadFail = {}) {
        if (const auto cached = assestDic.find(name); cached != assestDic.end()) {
            onLoadSueccss(cached->second.type == typeid(T) ? std::static_pointer_cast<T>(cached->second.asset)
                                                           : nullptr);
            return;
        }
        const auto store = [this, name, onLoadSueccss](std::shared_ptr<T> asset) {
            assestDic.insert_or_assign(name, Cached{asset, typeid(T)});
            onLoadSueccss(std::move(asset));
        };
        VintaroHelper::Instance().LoadAssetAsync<T>(name, store, onLoadFail);
    }

    /// The live instance made from the address, or a new one under `parent`.
    void InstantiateAndLoadAsync(const std::string& name, Action<Ref<SceneObject>> onLoadSueccss,
                                 Action<> onLoadFail = {}, Ref<SceneObject> parent = {});

    /// Releases the cached asset of the address; false when none is cached.
    bool Release(const std::string& name);

    /// Releases the address and destroys its instance; false when it has none.
    bool ReleaseInstance(const std::string& name);
    bool ReleaseInstance(const Ref<SceneObject>& go);

    /// Releases a cached asset given by itself; false when it is not cached.
    bool Release(const std::shared_ptr<void>& asset);

private:
    struct Cached {
        std::shared_ptr<void> asset;
        std::reference_wrapper<const std::type_info> type;
    };

    /// The live instance of the address, forgetting one that has been destroyed.
    Ref<SceneObject> LiveInstance(const std::string& name);

    std::map<std::string, Cached, std::less<>> assestDic;
    std::map<std::string, Ref<SceneObject>, std::less<>> goDic;
};
