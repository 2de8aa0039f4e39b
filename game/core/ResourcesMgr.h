#pragma once

#include "framework/core/VintaroHelper.h"
#include "game/core/DebugHelper.h"

#include <string>

/// Loads assets and instantiates templates by address, at the beginning of the next frame, logging each request
/// in blue and each failure in red. Main thread only.
class ResourcesMgr {
public:
    static constexpr ::Color blue{0, 0, 1, 1};
    static constexpr ::Color red{1, 0, 0, 1};

    template <class T>
    static void LoadAssetAsync(const std::string& name, Action<std::shared_ptr<T>> onLoadSueccss) {
        DebugHelper::Log("资源加载,Path:" + name, blue);
        VintaroHelper::Instance().LoadAssetAsync<T>(name, std::move(onLoadSueccss),
                                                    [name] { DebugHelper::Log("资源加载失败,Path:" + name, red); });
    }

    /// The copy is made at the top level.
    static void InstantiateObjAsync(const std::string& name, Action<Ref<SceneObject>> onLoadSueccss);

    /// These do nothing.
    static void LoadAsset() {}
    static void InstantiateObj() {}
};
