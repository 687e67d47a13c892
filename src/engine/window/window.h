#pragma once

#include <string>

#include "engine/math/vec2.h"

struct SDL_Window;

/// The game's window with its graphics context. Throws `std::runtime_error` if it cannot open.
class Window {
public:
    /// Without a size, it takes most of the desktop.
    Window(const std::string& title, Vec2 size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Reads "1280x720", or throws.
    static Vec2 ParseSize(std::string_view text);

    /// Lets a process without a display draw into render textures, from now until it ends.
    static void OpenUnseen();

    Vec2 PixelSize() const;
    /// From the system's window coordinates to screen pixels with y up.
    Vec2 ToScreen(Vec2 point) const;
    void Present();

private:
    Window(const std::string& title, Vec2 size, unsigned flags);

    SDL_Window* handle = nullptr;
    void* context = nullptr;
};
