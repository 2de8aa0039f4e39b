#pragma once

#include "engine/render/Drawable.h"
#include "framework/core/SingletonTemplate.h"

#include <map>

/// Materials made from shaders, by shader name, shared by whoever asks for the same name.
class MaterialManager : public SingletonTemplate<MaterialManager> {
public:
    /// The cached material of the shader, made when it is first asked for.
    std::shared_ptr<Material> GetMaterial(const std::string& name);

    /// Caches a material under a name that is not taken yet; otherwise warns and keeps the old one.
    void AddMaterial(const std::string& name, std::shared_ptr<Material> material);

    /// Forgets the cached material; warns when there is none.
    void RemoveMaterial(const std::string& name);

    /// Gives the drawable a material of its own, a copy of its current one, so that changing its values changes
    /// no other drawable; returns it.
    std::shared_ptr<Material> BindMaterialProperty(Drawable& renderer);

    void UnInit() override;

private:
    std::map<std::string, std::shared_ptr<Material>, std::less<>> matDic;
};
