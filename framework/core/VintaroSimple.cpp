/*
 * Keeps display instances in goDic and their loaded assets in assestDic, both keyed by address. A
 * request first looks for a live instance, then loads the template, which the cache may answer at
 * once, and places a copy. Releasing an instance also releases the asset of its address, while
 * releasing an asset leaves the instance alone.
 */
#include "framework/core/VintaroSimple.h"

#include "engine/assets/Template.h"

void VintaroSimple::InstantiateAndLoadAsync(const std::string& name, Action<Ref<SceneObject>> onLoadSueccss,
                                            Action<> onLoadFail, Ref<SceneObject> parent) {
    if (const Ref<SceneObject> live = LiveInstance(name)) {
        onLoadSueccss(live);
        return;
    }
    const bool hasParent = static_cast<bool>(parent);
    const auto place = [this, name, onLoadSueccss, onLoadFail, parent, hasParent](std::shared_ptr<Template> source) {
        // Another request may have made the instance while this one waited.
        Ref<SceneObject> instance = LiveInstance(name);
        if (!instance && !(hasParent && !parent))
            instance = Instantiate(source->Root(), parent);
        if (!instance) {
            onLoadFail();
            return;
        }
        // Stored before the callback, so a request made from inside it finds this instance.
        goDic.insert_or_assign(name, instance);
        onLoadSueccss(instance);
    };
    LoadAssetAsync<Template>(name, place, onLoadFail);
}

bool VintaroSimple::Release(const std::string& name) {
    const auto cached = assestDic.find(name);
    if (cached == assestDic.end())
        return false;
    VintaroHelper::Instance().Release(cached->second.asset);
    assestDic.erase(cached);
    return true;
}

bool VintaroSimple::ReleaseInstance(const std::string& name) {
    const auto stored = goDic.find(name);
    if (stored == goDic.end())
        return false;
    // Copied out first, since erasing the entry destroys the stored reference and the object still
    // has to be destroyed below.
    const Ref<SceneObject> instance = stored->second;
    goDic.erase(stored);
    // The result is ignored: the asset may already have been released by itself, and the instance
    // must still go.
    Release(name);
    if (instance)
        instance->Destroy();
    // True even when the object was already gone, because the address did have an entry.
    return true;
}

bool VintaroSimple::ReleaseInstance(const Ref<SceneObject>& go) {
    if (!go)
        return false;
    // The key is copied for the call because name refers into the entry that the other overload
    // erases before it uses the name again. Returning at once also keeps the loop from stepping on
    // from the erased entry.
    for (const auto& [name, instance] : goDic)
        if (instance == go)
            return ReleaseInstance(std::string(name));
    return false;
}

bool VintaroSimple::Release(const std::shared_ptr<void>& asset) {
    for (auto cached = assestDic.begin(); cached != assestDic.end(); ++cached) {
        if (cached->second.asset == asset) {
            VintaroHelper::Instance().Release(asset);
            assestDic.erase(cached);
            return true;
        }
    }
    return false;
}

Ref<SceneObject> VintaroSimple::LiveInstance(const std::string& name) {
    const auto stored = goDic.find(name);
    if (stored == goDic.end())
        return {};
    if (stored->second)
        return stored->second;
    goDic.erase(stored);
    return {};
}
