#pragma once

#include "engine/Engine.h"
#include "engine/base/Math.h"

struct SDL_Window;
class Input;

/// The GL ES 3 context, in a window on the desktop or in a hidden one. The picture is drawn into a framebuffer
/// object of the display's size, because the drawable of a hidden window does not grow; `Present` shows that
/// picture in the window, letterboxed.
class Window {
public:
    /// Throws `std::runtime_error` with a message for the user, such as when a window is asked for and there is no
    /// display. `mode` is not `GraphicsMode::None`.
    Window(GraphicsMode mode, Vec2Int displaySize, const std::string& title);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Feeds the pointer and the keys to the input, and turns minimising into a pause, restoring into a resume and
    /// closing into a quit.
    void PumpEvents(Input& input, Engine& engine);

    /// Shows the framebuffer's picture, which has the display's size. Offscreen it waits until it is drawn.
    void Present(unsigned framebuffer);

private:
    Vec2 ToDisplay(int windowX, int windowY) const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    Vec2Int displaySize;
    bool isOffscreen = false;
};
