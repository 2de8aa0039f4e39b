#include "framework/core/MaterialManager.h"

#include "engine/base/Log.h"

std::shared_ptr<Material> MaterialManager::GetMaterial(const std::string& name) {
    auto& cached = matDic[name];
    if (!cached)
        cached = Material::ForShader(name);
    return cached;
}

void MaterialManager::AddMaterial(const std::string& name, std::shared_ptr<Material> material) {
    if (!matDic.try_emplace(name, std::move(material)).second)
        Log::Warning("材质{0}已经包含了！", name);
}

void MaterialManager::RemoveMaterial(const std::string& name) {
    if (matDic.erase(name) == 0)
        Log::Warning("没有找到材质{0}", name);
}

std::shared_ptr<Material> MaterialManager::BindMaterialProperty(Drawable& renderer) {
    renderer.material = renderer.EffectiveMaterial().Clone();
    renderer.SetDirty();
    return renderer.material;
}

void MaterialManager::UnInit() {
    SingletonTemplate::UnInit();
    matDic.clear();
}
