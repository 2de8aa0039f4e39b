/*
 * Hands instantiation to VintaroHelper; the failure callback copies the name, so it stays valid
 * after this call returns.
 */
#include "game/core/ResourcesMgr.h"

void ResourcesMgr::InstantiateObjAsync(const std::string& name, Action<Ref<SceneObject>> onLoadSueccss) {
    VintaroHelper::Instance().InstantiateAndLoadAsync(name, std::move(onLoadSueccss),
                                                      [name] { DebugHelper::Log("资源实例化失败,Path:" + name, red); });
}
