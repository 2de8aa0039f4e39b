#pragma once

#include "engine/assets/Assets.h"
#include "framework/core/SingletonTemplate.h"

#include <set>

/// The one door to the asset system: loads assets and instantiates templates by address, at once or with
/// callbacks. A second load of an address whose load is still in flight is refused with a warning. It keeps no
/// cache of its own.
class VintaroHelper : public SingletonTemplate<VintaroHelper> {
public:
    /// Null when the load fails or is refused.
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& name) {
        if (!Mark(name))
            return nullptr;
        auto asset = Assets::Get().Load<T>(name);
        Unmark(name);
        return asset;
    }

    /// Loads at the beginning of the next frame. Either callback may be empty.
    template <class T>
    void LoadAssetAsync(const std::string& name, Action<std::shared_ptr<T>> onLoadSueccss, Action<> onLoadFail = {}) {
        if (!Mark(name)) {
            onLoadFail();
            return;
        }
        Assets::Get().Defer([this, name, onLoadSueccss, onLoadFail] {
            auto asset = Assets::Get().Load<T>(name);
            Unmark(name);
            asset ? onLoadSueccss(std::move(asset)) : onLoadFail();
        });
    }

    /// Every asset with the label; logs each one. There is no in-flight check.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAssets(const std::string& tag) {
        auto assets = Assets::Get().LoadLabel<T>(tag);
        for (const auto& asset : assets)
            LogLoaded(NameOf(*asset));
        return assets;
    }

    /// The callback form of `LoadAssets`, with the in-flight check on the label.
    template <class T>
    void LoadAssetsAsync(const std::string& tag, Action<std::vector<std::shared_ptr<T>>> onLoadSueccss,
                         Action<> onLoadFail = {}) {
        if (!Mark(tag)) {
            onLoadFail();
            return;
        }
        Assets::Get().Defer([this, tag, onLoadSueccss, onLoadFail] {
            auto assets = LoadAssets<T>(tag);
            Unmark(tag);
            assets.empty() ? onLoadFail() : onLoadSueccss(std::move(assets));
        });
    }

    /// A copy of the template at the address, placed locally under `parent`; empty when it fails or is refused.
    Ref<SceneObject> InstantiateAndLoad(const std::string& name, Ref<SceneObject> parent = {});

    /// The callback form of the same, at the beginning of the next frame.
    void InstantiateAndLoadAsync(const std::string& name, Action<Ref<SceneObject>> onLoadSueccss,
                                 Action<> onLoadFail = {}, Ref<SceneObject> parent = {});

    template <class T>
    void Release(const std::shared_ptr<T>& asset) {
        Assets::Get().Release(asset);
    }

    /// Destroys an instance that this loader made; false, destroying nothing, for any other object.
    bool ReleaseInstance(const Ref<SceneObject>& go);

    /// True while a load of the address (or label) is in flight.
    bool IsLoading(const std::string& name) const { return loadingAssetDic.contains(name); }

private:
    /// False, with the warning, when the address is already in flight.
    bool Mark(const std::string& name);
    void Unmark(const std::string& name) { loadingAssetDic.erase(name); }
    static void LogLoaded(std::string_view name);

    template <class T>
    static std::string NameOf(const T& asset) {
        if constexpr (requires { asset.name; })
            return asset.name;
        else
            return TypeName(typeid(T));
    }

    std::set<std::string, std::less<>> loadingAssetDic;
};
