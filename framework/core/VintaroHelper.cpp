/*
 * Instantiates templates through Assets while loadingAssetDic holds the address, which is how an
 * overlapping request for it gets refused. Mark and Unmark bracket each load; in the deferred form
 * the mark lasts from the request until the load has run.
 */
#include "framework/core/VintaroHelper.h"

#include "engine/base/Log.h"

Ref<SceneObject> VintaroHelper::InstantiateAndLoad(const std::string& name, Ref<SceneObject> parent) {
    if (!Mark(name))
        return {};
    Ref<SceneObject> instance = Assets::Get().Instantiate(name, parent);
    Unmark(name);
    return instance;
}

void VintaroHelper::InstantiateAndLoadAsync(const std::string& name, Action<Ref<SceneObject>> onLoadSueccss,
                                            Action<> onLoadFail, Ref<SceneObject> parent) {
    if (!Mark(name)) {
        onLoadFail();
        return;
    }
    // Recorded now, because an empty parent later could mean either that none was given or that it
    // has been destroyed.
    const bool hasParent = static_cast<bool>(parent);
    Assets::Get().Defer([this, name, onLoadSueccss, onLoadFail, parent, hasParent] {
        // A parent that went away while the load waited would put the copy at the top level instead.
        Ref<SceneObject> instance = hasParent && !parent ? nullptr : Assets::Get().Instantiate(name, parent);
        // Cleared before the callbacks run, so that a callback can request the same address again.
        Unmark(name);
        instance ? onLoadSueccss(instance) : onLoadFail();
    });
}

bool VintaroHelper::ReleaseInstance(const Ref<SceneObject>& go) {
    return Assets::Get().ReleaseInstance(go);
}

bool VintaroHelper::Mark(const std::string& name) {
    if (loadingAssetDic.insert(name).second)
        return true;
    Log::Warning("{0} is loading !", name);
    return false;
}

void VintaroHelper::LogLoaded(std::string_view name) {
    Log::Info("加载 :{0}", name);
}
