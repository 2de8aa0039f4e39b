/*
 * Reads shaders and materials from asset files and keeps the uniform values that the renderer
 * sends. A material holds its shader by shared pointer, and each value set raises a revision, by
 * which batches notice the change.
 */
#include "engine/render/Material.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

std::shared_ptr<Shader> Shader::Load(const AssetFile& file) {
    const std::string text = file.Read();
    const size_t vertex = text.find("#pragma vertex");
    const size_t fragment = text.find("#pragma fragment");
    // A missing vertex part is allowed, but a vertex marker after the fragment marker is not: the
    // vertex text is cut out as what lies between the two.
    if (fragment == std::string::npos || (vertex != std::string::npos && fragment < vertex))
        throw AssetError(
            Format("{0}: a shader needs \"#pragma fragment\", after \"#pragma vertex\" when it has one", file.name));
    auto shader = std::make_shared<Shader>();
    shader->name = file.name.substr(0, file.name.rfind('.'));
    const auto after = [&](size_t start) { return text.find('\n', start) + 1; };
    if (vertex != std::string::npos)
        shader->vertexSource = text.substr(after(vertex), fragment - after(vertex));
    else
        shader->vertexSource = Assets::Get().Require<Shader>(std::string(standardShader))->vertexSource;
    shader->fragmentSource = text.substr(after(fragment));
    return shader;
}

std::shared_ptr<Material> Material::Load(const AssetFile& file) {
    const Json json = Json::Parse(file.Read());
    auto material = std::make_shared<Material>(Assets::Get().Require<Shader>(json["shader"].AsString()));
    if (const Json* values = json.Find("values")) {
        for (const Json::Member& member : values->AsObject()) {
            Vec4 value{0};
            const Json::Array& numbers = member.value.AsArray();
            // Missing components stay 0 and those past the fourth are ignored: `[12]` gives (12,
            // 0, 0, 0).
            for (size_t index = 0; index < numbers.size() && index < 4; ++index)
                value[static_cast<int>(index)] = static_cast<float>(numbers[index].AsDouble());
            material->SetVector(member.key, value);
        }
    }
    return material;
}

std::shared_ptr<Material> Material::Default() {
    // Made on the first call and then held for the rest of the program, so a raw pointer to it
    // stays valid.
    static const auto material =
        std::make_shared<Material>(Assets::Get().Require<Shader>(std::string(Shader::standardShader)));
    return material;
}

std::shared_ptr<Material> Material::ForShader(std::string_view shaderAddress) {
    if (auto shader = Assets::Get().Load<Shader>(shaderAddress))
        return std::make_shared<Material>(std::move(shader));
    // The caller gets a clone because it may set values on the result, which would otherwise
    // change every drawable that uses the default.
    return Default()->Clone();
}

float Material::GetFloat(std::string_view name) const {
    const auto found = values.find(name);
    // An unset name reads as 0, and a vector gives its first component.
    return found == values.end() ? 0 : found->second.x;
}

void Material::Set(std::string_view name, Vec4 value) {
    values.insert_or_assign(std::string(name), value);
    ++revision;
}
