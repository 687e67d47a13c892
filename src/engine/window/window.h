#pragma once

#include <string>

#include "engine/math/vec2.h"
#include "engine/window/full_screen.h"

struct SDL_Window;

/// The game's window with its graphics context. Throws `std::runtime_error` if it cannot open.
class Window : private FullScreen::Surface {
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
    /// granted to the window that opens. A wish that the desktop does not grant is given up.
    static bool IsFullScreen() { return fullScreen.IsOn(); }
    static void SetFullScreen(bool on);
    static void ToggleFullScreen() { SetFullScreen(!IsFullScreen()); }

    /// Once a frame, before its size is read: follows the desktop's answer to a change of full
    /// screen.
    void Settle(float seconds);
    Vec2 PixelSize() const;
    /// From the system's window coordinates to screen pixels with y up.
    Vec2 ToScreen(Vec2 point) const;
    void Present();

private:
    Window(const std::string& title, Vec2 size, unsigned flags);

    void AskToFill(bool fill) override;
    Vec2 BelievedSize() const override;
    std::optional<Vec2> ShownSize() const override;
    void Resize(Vec2 size) override;

    static inline FullScreen fullScreen;
    /// The window that the player sees, if one is open.
    static inline Window* shown = nullptr;

    SDL_Window* handle = nullptr;
    void* context = nullptr;
};
