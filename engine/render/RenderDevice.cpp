/*
 * Renders draw lists through OpenGL ES into an offscreen framebuffer of fixed size and reads the
 * picture back. Starting a frame sets the viewport and blending that the draws rely on; clearing
 * and drawing then follow for a camera. A draw uploads the whole list once and sets program,
 * texture and scissor for each batch. Textures carry their own device handle and uploaded
 * revision, so an unchanged one is merely bound. All of this needs the GL context to be current on
 * the calling thread.
 */
#include "engine/render/RenderDevice.h"

#include "engine/base/Format.h"
#include "engine/scene/Camera.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace {

// Records the layout of `Vertex` in the bound vertex array, reading from the buffer bound to
// `GL_ARRAY_BUFFER`; both must be bound before the call. Vertex programs have to take position,
// uv, colour and local at locations 0 to 3.
void SetUpAttributes() {
    constexpr auto stride = static_cast<int>(sizeof(Vertex));
    // With a buffer bound, GL takes this pointer argument as a byte offset into it.
    const auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    // `GL_TRUE` normalizes the bytes, so the shader sees 255 as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, local)));
}

/// Copies data into a buffer, growing it by half again when it is too small.
void Fill(unsigned target, size_t& capacity, const void* data, size_t bytes) {
    if (bytes > capacity) {
        // With a capacity of 1000 bytes, a need of 1100 grows it to 1500, and a need of 4000 to
        // exactly 4000. The new storage drops the old content, which is fine as the whole data is
        // copied next.
        capacity = std::max(bytes, capacity + capacity / 2);
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

void SetUniform(const ShaderPrograms::Uniform& uniform, const Vec4& value) {
    switch (uniform.type) {
    case GL_FLOAT:
        glUniform1f(uniform.location, value.x);
        break;
    case GL_FLOAT_VEC2:
        glUniform2f(uniform.location, value.x, value.y);
        break;
    case GL_FLOAT_VEC3:
        glUniform3f(uniform.location, value.x, value.y, value.z);
        break;
    case GL_FLOAT_VEC4:
        glUniform4f(uniform.location, value.x, value.y, value.z, value.w);
        break;
    case GL_INT:
        // Values are stored as floats, so an integer uniform gets the first component cut towards
        // zero.
        glUniform1i(uniform.location, static_cast<int>(value.x));
        break;
    // Other types, such as samplers and matrices, cannot be set from a material's values.
    default:
        break;
    }
}

} // namespace

RenderDevice::RenderDevice(Vec2Int size) : size(size) {
    glGenRenderbuffers(1, &colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glGenRenderbuffers(1, &depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(Format("cannot make a {0}x{1} picture to draw into", size.x, size.y));
    glGenVertexArrays(1, &vertexArray);
    // The vertex array must be bound before the index buffer and the attributes, because it
    // records both.
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    SetUpAttributes();
}

RenderDevice::~RenderDevice() {
    if (white.deviceHandle)
        glDeleteTextures(1, &white.deviceHandle);
    // The member outlives this body, so its handle is cleared rather than left naming a deleted
    // texture.
    white.deviceHandle = 0;
    glDeleteTextures(static_cast<int>(discarded.size()), discarded.data());
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &colorBuffer);
    glDeleteRenderbuffers(1, &depthBuffer);
}

void RenderDevice::BeginFrame() {
    if (!discarded.empty()) {
        glDeleteTextures(static_cast<int>(discarded.size()), discarded.data());
        discarded.clear();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    // Draw order alone decides what is on top, so there is no depth test. Without culling, a
    // mirrored drawable, whose triangles wind the other way, still shows.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the picture's coverage stays right: half-transparent over
    // opaque gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void RenderDevice::Clear(const Camera& camera) {
    // `glClear` obeys the scissor and the depth mask, and the last batch drawn may have left a
    // scissor on.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (camera.clear == CameraClear::SolidColor) {
        const Color& color = camera.backgroundColor;
        glClearColor(color.r, color.g, color.b, color.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // The colours stay, so this camera draws over what is already in the picture.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
}

int RenderDevice::Draw(const DrawList& list, const Camera& camera) {
    if (list.Batches().empty())
        return 0;
    Upload(list);
    const Mat4 viewProjection = camera.ViewProjection();
    for (const Batch& batch : list.Batches()) {
        Use(*batch.material, viewProjection);
        Bind(batch.texture);
        if (batch.clip) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<int>(batch.scissor.x), static_cast<int>(batch.scissor.y),
                      static_cast<int>(batch.scissor.width), static_cast<int>(batch.scissor.height));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // The last argument is a byte offset into the bound index buffer: a first index of 6
        // starts at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<int>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)));
    }
    return static_cast<int>(list.Batches().size());
}

std::vector<uint8_t> RenderDevice::ReadPixels() const {
    const size_t row = static_cast<size_t>(size.x) * 4;
    std::vector<uint8_t> bottomUp(row * size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> topDown(bottomUp.size());
    // GL returns the bottom row first, so the rows are reversed: in a picture 3 high, row 0 comes
    // from row 2.
    for (int y = 0; y < size.y; ++y)
        std::copy_n(&bottomUp[row * (size.y - 1 - y)], row, &topDown[row * y]);
    return topDown;
}

void RenderDevice::Upload(const DrawList& list) {
    // The vertex array brings back the index buffer's binding but not that of `GL_ARRAY_BUFFER`,
    // which is bound separately.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    Fill(GL_ARRAY_BUFFER, vertexCapacity, list.Vertices().data(), list.Vertices().size() * sizeof(Vertex));
    Fill(GL_ELEMENT_ARRAY_BUFFER, indexCapacity, list.Indices().data(), list.Indices().size() * sizeof(uint32_t));
}

/// Uploads the texture when it has changed since, and binds it to unit 0: the changed part alone when the device
/// holds a copy already.
void RenderDevice::Bind(const Texture* texture) {
    const Texture& target = texture ? *texture : white;
    glActiveTexture(GL_TEXTURE0);
    const bool isNew = !target.deviceHandle;
    if (isNew)
        glGenTextures(1, &target.deviceHandle);
    // Binding comes before the revision check because the draw needs the texture bound even when
    // there is nothing to upload.
    glBindTexture(GL_TEXTURE_2D, target.deviceHandle);
    if (target.uploadedRevision == target.Revision())
        return;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool isHeld = !isNew && target.uploadedRevision != 0;
    if (!isHeld)
        UploadWhole(target);
    // The pieces are sent in both cases: into storage just made, or over the copy that the device
    // holds.
    if (target.IsOnDevice())
        for (const Texture::Piece& piece : target.Pending())
            glTexSubImage2D(GL_TEXTURE_2D, 0, piece.region.origin.x, piece.region.origin.y, piece.region.extent.x,
                            piece.region.extent.y, GL_RGBA, GL_UNSIGNED_BYTE, piece.rgba.data());
    else if (isHeld && target.Changed())
        UploadPart(target, *target.Changed());
    target.MarkUploaded();
}

void RenderDevice::UploadWhole(const Texture& texture) {
    const int filter = texture.isPixelated ? GL_NEAREST : GL_LINEAR;
    // GL's default minifying filter expects mipmaps. None are made here, so without this setting
    // the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A texture held by the device alone gets its storage here, and its pieces follow.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Size().x, texture.Size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.IsOnDevice() ? nullptr : texture.Pixels().data());
}

/// The device's rows, like the picture's, start at the top, so a part has the same place in both.
void RenderDevice::UploadPart(const Texture& texture, const Texture::Region& part) {
    // These settings let GL pick the part out of the full picture without a copy. In a texture 256
    // wide, a part at (10, 20) starts at pixel 20 * 256 + 10 = 5130.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.Size().x);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, part.origin.x);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, part.origin.y);
    glTexSubImage2D(GL_TEXTURE_2D, 0, part.origin.x, part.origin.y, part.extent.x, part.extent.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, texture.Pixels().data());
    // The settings are global to the context; left in place, they would skew the next upload,
    // whose rows are tightly packed.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
}

/// Uses the material's program, or the default one when it does not build, and sets its uniforms.
const ShaderPrograms::Program& RenderDevice::Use(const Material& material, const Mat4& viewProjection) {
    const Material* source = material.shader ? &material : Material::Default().get();
    const ShaderPrograms::Program* program = &programs.For(*source->shader);
    if (!program->isLinked) {
        // Program and values switch together, so the default program never receives the values of
        // the material it replaces.
        source = Material::Default().get();
        program = &programs.For(*source->shader);
    }
    glUseProgram(program->handle);
    glUniformMatrix4fv(program->viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1i(program->mainTexture, 0);
    // The loop goes by the program's uniforms, so a material value that the shader does not use is
    // ignored.
    for (const ShaderPrograms::Uniform& uniform : program->uniforms)
        if (const auto value = source->values.find(uniform.name); value != source->values.end())
            SetUniform(uniform, value->second);
    return *program;
}
