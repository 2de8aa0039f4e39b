#include "engine/device/Window.h"

#include "engine/base/Format.h"
#include "engine/device/Letterbox.h"
#include "engine/input/Input.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace {

/// The share of the desktop that a new window may take.
constexpr float desktopShare = 0.9f;

std::runtime_error SdlError(std::string_view what) {
    return std::runtime_error(Format("{0}: {1}", what, SDL_GetError()));
}

/// Without a display SDL falls back to a driver that shows nothing, without a word.
bool ShowsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

/// Names the display that could not be reached, or says that none is set.
std::runtime_error NoDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland))
        return std::runtime_error("no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set");
    return std::runtime_error(
        Format("no display to open the window on: cannot reach {0}",
               x11 && *x11 ? Format("DISPLAY={0}", x11) : Format("WAYLAND_DISPLAY={0}", wayland)));
}

void StartVideo(GraphicsMode mode) {
    // The hint outlives the context, and a window chooses its driver as the environment says.
    if (mode == GraphicsMode::Offscreen)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // Under X11 the ES context comes through EGL, as everywhere else.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (mode == GraphicsMode::Window)
            throw NoDisplay();
        throw SdlError("cannot start offscreen graphics");
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (mode == GraphicsMode::Window && ShowsNothing(driver ? driver : "")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw NoDisplay();
    }
}

/// The largest window of the display's shape that fits the desktop.
Vec2Int WindowSize(Vec2Int displaySize) {
    SDL_Rect desktop{0, 0, displaySize.x, displaySize.y};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const float scale = std::min(1.0f, Letterbox::Fit(displaySize, Vec2(desktop.w, desktop.h) * desktopShare).scale);
    return glm::max(Vec2Int(Vec2(displaySize) * scale), Vec2Int(1));
}

/// Keeps the libraries that the GL driver has loaded until the process ends: a later context, as the bench makes,
/// does not load them again, and a leak checker at exit can still name what they allocated.
void PinDriverLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            const std::string_view name = library->dlpi_name;
            if (name.find("_dri.so") != name.npos || name.find("libgallium") != name.npos ||
                name.find("libEGL_mesa") != name.npos || name.find("libLLVM") != name.npos)
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

std::string KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

} // namespace

Window::Window(GraphicsMode mode, Vec2Int displaySize, const std::string& title)
    : displaySize(displaySize), isOffscreen(mode == GraphicsMode::Offscreen) {
    StartVideo(mode);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    const Vec2Int size = isOffscreen ? displaySize : WindowSize(displaySize);
    const Uint32 flags = SDL_WINDOW_OPENGL | (isOffscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (window)
        context = SDL_GL_CreateContext(window);
    if (!context) {
        const std::runtime_error error = SdlError("cannot open an OpenGL ES 3 context");
        if (window)
            SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw error;
    }
    SDL_GL_SetSwapInterval(isOffscreen ? 0 : 1);
    PinDriverLibraries();
}

Window::~Window() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::PumpEvents(Input& input, Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            engine.Quit();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                engine.SetPaused(true);
            else if (event.window.event == SDL_WINDOWEVENT_RESTORED)
                engine.SetPaused(false);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.PressPointer(ToDisplay(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.ReleasePointer(ToDisplay(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            input.MovePointer(ToDisplay(event.motion.x, event.motion.y));
            break;
        case SDL_KEYDOWN:
            if (!event.key.repeat && event.key.keysym.sym != SDLK_UNKNOWN)
                input.PressKey(KeyName(event.key.keysym.sym));
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym != SDLK_UNKNOWN)
                input.ReleaseKey(KeyName(event.key.keysym.sym));
            break;
        default:
            break;
        }
    }
}

void Window::Present(unsigned framebuffer) {
    if (isOffscreen) {
        glFinish();
        return;
    }
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    const Letterbox box = Letterbox::Fit(displaySize, Vec2(width, height));
    const Vec2Int min(box.offset), max(box.offset + Vec2(displaySize) * box.scale);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, displaySize.x, displaySize.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    SDL_GL_SwapWindow(window);
}

/// Window points count from the top left; screen pixels from the bottom left of the display's picture.
Vec2 Window::ToDisplay(int windowX, int windowY) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    const Letterbox box = Letterbox::Fit(displaySize, Vec2(width, height));
    const Vec2 fromTop = box.ToPicture({windowX + 0.5f, windowY + 0.5f});
    return {fromTop.x, static_cast<float>(displaySize.y) - fromTop.y};
}
