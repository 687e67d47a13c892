/*
 * Opens an SDL window with an OpenGL ES 3 context and converts between window coordinates and
 * pixels. The public constructor registers the window as `shown` and lets the shared `FullScreen`
 * drive it through the private `Surface` methods; the hidden window of `OpenUnseen` does neither.
 * While a change of full screen is pending, `PixelSize` and `ToScreen` both use the size that
 * `Settle` found, so drawing and clicks agree.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include "base/numbers.h"
#include "engine/scene/scene.h"
#include "engine/window/shown_size.h"

namespace {

constexpr Vec2 kSmallestSize{480, 270};
constexpr int kLargestSide = 16384;
constexpr float kShareOfDesktop = 0.85f;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
}

Vec2 SizeForDesktop() {
    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // The smaller ratio keeps the design's proportions, and the 1 stops the window from opening
    // larger than the design.
    const Vec2 fit =
        Vec2{float(desktop.w), float(desktop.h)} * kShareOfDesktop / Scene::kDesignSize;
    return Scene::kDesignSize * std::min({fit.x, fit.y, 1.0f});
}

}  // namespace

Window::Window(const std::string& title, Vec2 size)
    : Window(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI) {
    SDL_SetWindowMinimumSize(handle, int(kSmallestSize.x), int(kSmallestSize.y));
    SDL_GL_SetSwapInterval(1);
    shown = this;
    fullScreen.Open(*this);
    Scene::SetScreenSize(PixelSize());
}

Window::Window(const std::string& title, Vec2 size, unsigned flags) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Fingers have events of their own; without this SDL would report each touch as a mouse press
    // too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("reach the display");

    // SDL applies these attributes when it creates the window and context, so they must come
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    if (size == Vec2{}) size = SizeForDesktop();
    handle = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              int(size.x), int(size.y), flags | SDL_WINDOW_OPENGL);
    if (!handle) Fail("open a window");
    context = SDL_GL_CreateContext(handle);
    if (!context) Fail("draw with OpenGL ES 3");
}

Window::~Window() {
    // A window that was never `shown` must not unregister the one that is.
    if (shown == this) shown = nullptr;
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(handle);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetFullScreen(bool on) {
    fullScreen.Set(on, shown);
}

void Window::Settle(float seconds) {
    if (shown == this) fullScreen.Settle(seconds, *this);
}

void Window::AskToFill(bool fill) {
    // The desktop's own mode: no change of resolution, and a quick way back to the window.
    SDL_SetWindowFullscreen(handle, fill ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

Vec2 Window::BelievedSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(handle, &width, &height);
    return {float(width), float(height)};
}

std::optional<Vec2> Window::ShownSize() const {
    return ShownSizeOf(handle);
}

void Window::Resize(Vec2 size) {
    SDL_SetWindowSize(handle, int(size.x), int(size.y));
}

Vec2 Window::ParseSize(std::string_view text) {
    // In "1280x720" the mark is 4. Without an `x` it falls at the end, and the clamp below keeps
    // the second `substr` from starting past the end, which would throw.
    const size_t mark = std::min(text.find('x'), text.size());
    const int width = ParseInt(text.substr(0, mark)).value_or(0);
    const int height = ParseInt(text.substr(std::min(mark + 1, text.size()))).value_or(0);
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
        throw std::runtime_error(fmt::format("\"{}\" is not a size such as 1280x720", text));
    }
    return {float(width), float(height)};
}

void Window::OpenUnseen() {
    if (SDL_GL_GetCurrentContext()) return;
    // The driver is chosen while video starts, so the hint has to precede the constructor.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Never deleted, so the context lasts as long as the process; being static, it is made at most
    // once.
    [[maybe_unused]] static const Window* const unseen = new Window("", {1, 1}, SDL_WINDOW_HIDDEN);
}

Vec2 Window::PixelSize() const {
    // Until the desktop has answered, SDL may count a size that the window does not have.
    if (const auto size = fullScreen.ShownWhileWaiting(); size && shown == this) return *size;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(handle, &width, &height);
    return {float(width), float(height)};
}

Vec2 Window::ToScreen(Vec2 point) const {
    const Vec2 size =
        shown == this ? fullScreen.ShownWhileWaiting().value_or(BelievedSize()) : BelievedSize();
    // In an 800x600 window with 1600x1200 pixels, the point (200, 150) becomes the shares (0.25,
    // 0.75) and then the pixel (400, 900). The lower bound of 1 avoids dividing by zero.
    return Vec2{point.x / std::max(size.x, 1.0f), 1 - point.y / std::max(size.y, 1.0f)} *
           PixelSize();
}

void Window::Present() {
    SDL_GL_SwapWindow(handle);
}
