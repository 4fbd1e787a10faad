#include "engine/platform/window.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include <SDL.h>

#include "engine/core/hush.h"
#include "engine/engine.h"
#include "engine/platform/device_events.h"

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded. Once it is gone, the leak check takes all that its statics held for leaks.
extern "C" int dlclose(void*) { return 0; }
/// The desktop's message bus loses a buffer when it cannot be started.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
/// GCC 12's runtime guesses the extent of a loaded library's thread-local block from its address. When the graphics
/// driver's block happens to lie 16 bytes into a page, the guess is wrong and the leak check crashes reading it.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace hamletry {
namespace {

constexpr Int2 SmallestSize{360, 360};
constexpr int DefaultRefreshRate = 60;

/// Without a display SDL falls back on a driver that shows nothing.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

bool StartVideo(Window::Kind kind) {
    const bool offscreen = kind == Window::Kind::Offscreen;
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    }
    // `Input` itself lets fingers drive the pointer.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Without a driver GLX ends the program on the spot, where EGL reports a failure.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    return SDL_Init(SDL_INIT_VIDEO) == 0 && (offscreen || HasDisplay());
}

/// Shrinks a first window that would not fit on the desktop, keeping its shape.
Int2 FittingSize(Int2 size) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return size;
    const float scale = std::min({1.f, float(usable.w) / size.x, float(usable.h) / size.y});
    return glm::max(Int2(Vec2(size) * scale), SmallestSize);
}

SDL_Window* MakeWindow(Window::Kind kind, Int2 size, const std::string& title) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    const bool visible = kind == Window::Kind::Visible;
    const Uint32 flags = visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0;
    if (visible) size = FittingSize(size);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | flags);
}

}  // namespace

Window::Window(Kind kind, Int2 size, const std::string& title) {
    const Hush hush;
    if (!StartVideo(kind)) {
        Close();
        throw std::runtime_error("There is no display to open a window on.");
    }
    window = MakeWindow(kind, size, title);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) {
        const std::string reason = SDL_GetError();
        Close();
        throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available ({}).", reason));
    }
    if (kind == Kind::Offscreen) return;
    SDL_SetWindowMinimumSize(window, SmallestSize.x, SmallestSize.y);
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() { Close(); }

void Window::Close() {
    events.reset();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}

Int2 Window::PixelSize() const {
    Int2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return glm::max(size, 1);
}

bool Window::IsShown() const { return !(SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)); }

float Window::RefreshPeriod() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window);
    const bool known = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0;
    return 1.f / static_cast<float>(known ? mode.refresh_rate : DefaultRefreshRate);
}

void Window::PumpEvents() {
    if (!events) events = std::make_unique<DeviceEvents>(*window);
    events->UpdateSystemPointer();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) Engine::quitRequested = true;
        events->Report(event);
    }
}

void Window::Present() { SDL_GL_SwapWindow(window); }

}  // namespace hamletry
