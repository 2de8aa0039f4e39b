#pragma once

#include "engine/assets/AssetIndex.h"
#include "engine/base/Math.h"

#include <map>
#include <memory>
#include <string>

/// A vertex and a fragment program in GLSL ES 3.00, from a file that holds both, split at the lines
/// `#pragma vertex` and `#pragma fragment`. Its address is its name: "Custom/UIGrey". A file with only the
/// fragment program takes the vertex program of `standardShader`, which hands on `uv`, `color` and the
/// quad-local position `local` (0 to 1 across the drawable).
class Shader {
public:
    static constexpr std::string_view extensions = ".glsl";

    /// The default materials' shader, whose vertex program the fragment-only files share.
    static constexpr std::string_view standardShader = "builtin/Sprite";

    /// Throws `AssetError`; compiling waits for the renderer, which logs what does not compile.
    static std::shared_ptr<Shader> Load(const AssetFile& file);

    std::string name;
    std::string vertexSource;
    std::string fragmentSource;

    /// The renderer's handle, 0 until it has been compiled.
    unsigned deviceHandle = 0;
};

/// A shader with the values of its uniforms. Drawables of one material and one texture page draw together.
/// Materials are shared: change a copy (`Clone`) to change one drawable's look.
class Material {
public:
    static constexpr std::string_view extensions = ".material";

    /// A JSON file: `{"shader": "Custom/UIGrey", "values": {"_Radius": [12, 0, 0, 0]}}`. Throws `AssetError`.
    static std::shared_ptr<Material> Load(const AssetFile& file);

    /// The one that plain sprites, images and texts use.
    static std::shared_ptr<Material> Default();

    /// A new material for the shader at the address; the default one when it cannot be loaded.
    static std::shared_ptr<Material> ForShader(std::string_view shaderAddress);

    explicit Material(std::shared_ptr<Shader> shader) : shader(std::move(shader)) {}

    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    std::shared_ptr<Shader> shader;

    /// Uniforms by name, such as "_Radius" or "_TopColor".
    std::map<std::string, Vec4, std::less<>> values;

    void SetFloat(std::string_view name, float value) { Set(name, Vec4(value, 0, 0, 0)); }
    void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
    void SetColor(std::string_view name, const Color& color) { Set(name, Vec4(color.r, color.g, color.b, color.a)); }
    float GetFloat(std::string_view name) const;

    /// Changes with every value set; the batcher compares materials by identity and this.
    unsigned Revision() const { return revision; }

private:
    void Set(std::string_view name, Vec4 value);

    unsigned revision = 1;
};
