/*
 * Asks the X server for the window's true size, and gives none under other video drivers.
 */
#include "engine/window/shown_size.h"

#include <SDL.h>
#include <SDL_syswm.h>

std::optional<Vec2> ShownSizeOf(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL reads this version to know the struct's layout, so it is set before the call.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) {
        return std::nullopt;
    }
    return Vec2{float(attributes.width), float(attributes.height)};
#else
    (void)window;
    return std::nullopt;
#endif
}
