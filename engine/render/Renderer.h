#pragma once

#include "engine/base/Service.h"
#include "engine/render/DrawList.h"

#include <memory>
#include <string>

class RenderDevice;
class Window;

/// Draws the scene once a frame: each enabled camera by ascending depth clears as it is set to and draws the
/// drawables on its layers, in batches. Without a window it draws nothing.
class Renderer : public Service<Renderer> {
public:
    /// Needs the window's context for its whole life; `window` may be null.
    Renderer(Window* window, Vec2Int displaySize);
    ~Renderer();

    /// Draws the scene below the root into the frame and shows it in the window.
    void Render(const SceneObject& root);

    /// The draw calls of the last frame drawn.
    int DrawCalls() const { return drawCalls; }

    /// While off, a frame still gathers and batches its drawables and counts its draw calls, but hands nothing to
    /// the GPU: what is left of the frame's cost is the CPU's share. On by default.
    void SetSubmitting(bool isOn) { isSubmitting = isOn; }

    /// The last frame drawn, as a texture of its own, rows from the top. Without graphics it is transparent black,
    /// of the display's size.
    std::shared_ptr<Texture> Capture() const;

    /// Writes the last frame drawn as a PNG file, rows from the top. Throws `std::runtime_error` naming the file
    /// when it cannot be written, or when nothing is drawn.
    void SavePng(const std::string& path) const;

    /// For a texture that is going away: its GL copy is deleted before the next frame.
    void DiscardTexture(unsigned handle);

private:
    Window* window;
    Vec2Int size;
    std::unique_ptr<RenderDevice> device;
    DrawList drawList;
    int drawCalls = 0;
    bool isSubmitting = true;
};
