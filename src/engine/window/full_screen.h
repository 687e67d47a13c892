#pragma once

#include <optional>

#include "engine/math/vec2.h"

/// The player's wish to fill the screen, held to what the desktop makes of it. On an X display
/// without a window manager nobody grants a full screen, yet SDL takes the window for the screen's
/// size from then on: the game would draw a frame larger than its window, cut to its lower left,
/// and its clicks would miss. A change that the window does not show within a moment is given up,
/// and the window gets its own size back.
class FullScreen {
public:
    /// How long a window manager has to grant or end a full screen.
    static constexpr float kGrantSeconds = 1;

    /// What the wish needs of a window: the game's own in the game, a stand-in in tests.
    class Surface {
    public:
        virtual ~Surface() = default;
        virtual void AskToFill(bool fill) = 0;
        /// The size that SDL believes the window has, at which the game draws and reads clicks.
        virtual Vec2 BelievedSize() const = 0;
        /// The size of the window on the display, where the system can tell; otherwise none.
        virtual std::optional<Vec2> ShownSize() const = 0;
        virtual void Resize(Vec2 size) = 0;
    };

    bool IsOn() const { return isOn; }
    /// Asks the surface, if a window is open, to follow the wish; one that opens later asks then.
    void Set(bool on, Surface* surface);
    /// A window opens with the wish as it stands.
    void Open(Surface& surface);
    /// Once a frame, with its seconds: ends the wait for the system's answer, one way or the other.
    void Settle(float seconds, Surface& surface);
    /// While the system's answer is awaited, the size that the window truly has, to draw at.
    std::optional<Vec2> ShownWhileWaiting() const { return trueSize; }

private:
    bool isOn = false;
    /// Seconds since the last change, until the window shows it.
    std::optional<float> waited;
    /// The window's size on the display, while it differs from what SDL counts.
    std::optional<Vec2> trueSize;
    /// The window's size before it was asked to fill the screen.
    Vec2 ownSize;
};
