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

    /// Whether the game fills the screen: the player's wish, kept while no window shows it, and
    /// granted to the window that opens.
    static bool IsFullScreen() { return isFullScreen; }
    static void SetFullScreen(bool fullScreen);
    static void ToggleFullScreen() { SetFullScreen(!isFullScreen); }

    Vec2 PixelSize() const;
    /// From the system's window coordinates to screen pixels with y up.
    Vec2 ToScreen(Vec2 point) const;
    void Present();

private:
    Window(const std::string& title, Vec2 size, unsigned flags);

    void ShowFullScreen() const;

    static inline bool isFullScreen = false;
    /// The window that the player sees, if one is open.
    static inline Window* shown = nullptr;

    SDL_Window* handle = nullptr;
    void* context = nullptr;
};
