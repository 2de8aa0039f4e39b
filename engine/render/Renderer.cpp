/*
 * Draws a frame by gathering the drawables once, then building and drawing a batch list for each
 * camera in turn, and shows the finished framebuffer last. Without a window there is no device, so
 * rendering and discarding do nothing, a capture is blank and saving throws.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Format.h"
#include "engine/device/Window.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Camera.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

Renderer::Renderer(Window* window, Vec2Int displaySize)
    : window(window), size(displaySize), device(window ? std::make_unique<RenderDevice>(displaySize) : nullptr) {}

// Defaulted here, where `RenderDevice` is a complete type: the header only declares it, and
// `unique_ptr` needs the full type to delete it.
Renderer::~Renderer() = default;

void Renderer::Render(const SceneObject& root) {
    if (!device)
        return;
    drawCalls = 0;
    drawList.Gather(root);
    // Returns before `BeginFrame`, so the framebuffer keeps its last picture and discarded
    // textures wait for the next submitted frame.
    if (!isSubmitting) {
        for (const Camera* camera : Camera::All()) {
            drawList.Build(*camera);
            drawCalls += static_cast<int>(drawList.Batches().size());
        }
        return;
    }
    device->BeginFrame();
    for (const Camera* camera : Camera::All()) {
        device->Clear(*camera);
        drawList.Build(*camera);
        drawCalls += device->Draw(drawList, *camera);
    }
    window->Present(device->Framebuffer());
}

std::shared_ptr<Texture> Renderer::Capture() const {
    return std::make_shared<Texture>(size, device ? device->ReadPixels() : std::vector<uint8_t>());
}

void Renderer::SavePng(const std::string& path) const {
    if (!device)
        throw std::runtime_error(Format("cannot write {0}: the engine runs without graphics", path));
    std::vector<uint8_t> pixels = device->ReadPixels();
    // The surface borrows the buffer instead of copying it, so `pixels` must live until the
    // surface is freed.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_ABGR8888);
    const bool isWritten = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!isWritten)
        throw std::runtime_error(Format("cannot write {0}: {1}", path, SDL_GetError()));
}

void Renderer::DiscardTexture(unsigned handle) {
    if (device)
        device->DiscardTexture(handle);
}
