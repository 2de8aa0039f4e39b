/*
 * Turns shader sources into linked GL programs on first use and keeps them by the shader's
 * address. `For` looks in the cache, and on a miss `Build` compiles both stages, fixes the
 * attribute locations, links and lists the uniforms. The program's handle is stored both in the
 * cache and in the shader, and an entry is reused while the two agree. A failed build is cached as
 * well, so its errors are not logged again at the next draw.
 */
#include "engine/render/ShaderPrograms.h"

#include "engine/base/Log.h"

#include <GLES3/gl3.h>

#include <array>

namespace {

/// The vertex inputs, in the order of `Vertex`'s members.
constexpr std::array<const char*, 4> attributes{"inPosition", "inUv", "inColor", "inLocal"};

std::string InfoLog(unsigned handle, bool isProgram) {
    int length = 0;
    (isProgram ? glGetProgramiv : glGetShaderiv)(handle, GL_INFO_LOG_LENGTH, &length);
    // Keeps at least one byte, so that the buffer is never empty even when GL reports a length of
    // 0.
    std::string text(static_cast<size_t>(std::max(length, 1)), '\0');
    (isProgram ? glGetProgramInfoLog : glGetShaderInfoLog)(handle, length, nullptr, text.data());
    // Trims line ends and the terminating null. The view is given its length of 2, as it would
    // otherwise stop before the null. For a blank log the search gives `npos`, and adding 1 wraps
    // to 0, which empties the text.
    text.resize(text.find_last_not_of(std::string_view("\n\0", 2)) + 1);
    return text;
}

/// Compiles one stage; logs an error naming the shader and gives 0 when it does not compile.
unsigned Compile(const Shader& shader, unsigned stage, const std::string& source) {
    const unsigned handle = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(handle, 1, &text, nullptr);
    glCompileShader(handle);
    int isCompiled = 0;
    glGetShaderiv(handle, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled)
        return handle;
    Log::Error("The shader \"{0}\" does not compile its {1} program: {2}", shader.name,
               stage == GL_VERTEX_SHADER ? "vertex" : "fragment", InfoLog(handle, false));
    glDeleteShader(handle);
    return 0;
}

// Splits the active uniforms: the two names tested here get fields of their own, and the rest go
// into the list for materials. A field whose uniform is not active stays at -1, a location that GL
// ignores when it is set.
void ListUniforms(ShaderPrograms::Program& program) {
    int count = 0;
    glGetProgramiv(program.handle, GL_ACTIVE_UNIFORMS, &count);
    for (int index = 0; index < count; ++index) {
        std::array<char, 256> name{};
        int size = 0;
        unsigned type = 0;
        glGetActiveUniform(program.handle, static_cast<unsigned>(index), name.size(), nullptr, &size, &type,
                           name.data());
        const int location = glGetUniformLocation(program.handle, name.data());
        const std::string_view uniform = name.data();
        if (uniform == "_ViewProjection")
            program.viewProjection = location;
        else if (uniform == "_MainTex")
            program.mainTexture = location;
        else
            program.uniforms.push_back({std::string(uniform), location, type});
    }
}

} // namespace

ShaderPrograms::~ShaderPrograms() {
    for (const auto& [shader, program] : programs)
        glDeleteProgram(program.handle);
}

const ShaderPrograms::Program& ShaderPrograms::For(Shader& shader) {
    // A handle that does not match comes from an earlier context, or the address from an earlier shader.
    auto found = programs.find(&shader);
    if (found != programs.end() && found->second.handle == shader.deviceHandle)
        return found->second;
    if (found != programs.end())
        glDeleteProgram(found->second.handle);
    // Overwrites a stale entry in place. References into an `unordered_map` survive rehashing, so
    // the program returned stays valid while other shaders are added.
    Program& program = programs.insert_or_assign(&shader, Build(shader)).first->second;
    shader.deviceHandle = program.handle;
    return program;
}

ShaderPrograms::Program ShaderPrograms::Build(const Shader& shader) {
    Program program{.handle = glCreateProgram()};
    const unsigned vertex = Compile(shader, GL_VERTEX_SHADER, shader.vertexSource);
    const unsigned fragment = Compile(shader, GL_FRAGMENT_SHADER, shader.fragmentSource);
    if (!vertex || !fragment) {
        // GL ignores a handle of 0, so this frees whichever stage did compile. The program keeps
        // its handle with `isLinked` false, which lets `For` recognise the failure next time.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return program;
    }
    glAttachShader(program.handle, vertex);
    glAttachShader(program.handle, fragment);
    // Must precede linking, since bindings take effect only then. `inPosition` gets location 0 and
    // `inLocal` 3, so one vertex layout serves the programs built here.
    for (unsigned location = 0; location < attributes.size(); ++location)
        glBindAttribLocation(program.handle, location, attributes[location]);
    glLinkProgram(program.handle);
    // An attached shader is only marked for deletion and goes away with its program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    int isLinked = 0;
    glGetProgramiv(program.handle, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        Log::Error("The shader \"{0}\" does not link: {1}", shader.name, InfoLog(program.handle, true));
        return program;
    }
    program.isLinked = true;
    ListUniforms(program);
    return program;
}
