#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/ShaderPrograms.h"

#include <vector>

class Camera;

/// The GL objects that drawing needs: the framebuffer of the display's size, one growing vertex and index buffer,
/// the white texture for plain colour and the programs. Needs the GL context for its whole life.
class RenderDevice {
public:
    explicit RenderDevice(Vec2Int size);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    unsigned Framebuffer() const { return framebuffer; }

    /// Makes the framebuffer the target; deletes the textures given back since the last frame.
    void BeginFrame();

    void Clear(const Camera& camera);

    /// Draws the list's batches with the camera's projection; gives the number of draw calls.
    int Draw(const DrawList& list, const Camera& camera);

    /// The framebuffer's pixels, four bytes each, rows from the top.
    std::vector<uint8_t> ReadPixels() const;

    void DiscardTexture(unsigned handle) { discarded.push_back(handle); }

private:
    void Upload(const DrawList& list);
    void Bind(const Texture* texture);
    static void UploadWhole(const Texture& texture);
    static void UploadPart(const Texture& texture, const Texture::Region& part);
    const ShaderPrograms::Program& Use(const Material& material, const Mat4& viewProjection);

    Vec2Int size;
    unsigned framebuffer = 0;
    unsigned colorBuffer = 0;
    unsigned depthBuffer = 0;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    size_t vertexCapacity = 0;
    size_t indexCapacity = 0;
    Texture white{Vec2Int(1), std::vector<uint8_t>(4, 255)};
    ShaderPrograms programs;
    std::vector<unsigned> discarded;
};
