#pragma once

#include "engine/render/Material.h"

#include <string>
#include <unordered_map>
#include <vector>

/// The linked GL programs of the shaders, each made when it is first drawn with. Needs the GL context.
class ShaderPrograms {
public:
    struct Uniform {
        std::string name;
        int location = -1;
        unsigned type = 0;
    };

    struct Program {
        unsigned handle = 0;
        bool isLinked = false;
        int viewProjection = -1;
        int mainTexture = -1;

        /// The other uniforms, which materials set by name.
        std::vector<Uniform> uniforms;
    };

    ShaderPrograms() = default;
    ~ShaderPrograms();
    ShaderPrograms(const ShaderPrograms&) = delete;
    ShaderPrograms& operator=(const ShaderPrograms&) = delete;

    /// The shader's program. One that does not build is logged once, naming the shader, and is not linked.
    const Program& For(Shader& shader);

private:
    static Program Build(const Shader& shader);

    std::unordered_map<const Shader*, Program> programs;
};
