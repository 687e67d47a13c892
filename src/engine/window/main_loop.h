#pragma once

#include <chrono>
#include <functional>

class Window;

/// Decides how long a frame counts as. Rules count frames, so there are never more than sixty a
/// second; and time in which the game did not run never reaches a frame.
class FramePacer {
public:
    using Seconds = std::chrono::duration<double>;

    struct Frame {
        float seconds;
        /// Above 0 when the process stood still that long before, as when the machine sleeps.
        double stall = 0;
    };

    /// Times are from any fixed point, on a clock that also runs while the machine sleeps.
    explicit FramePacer(Seconds now) { Restart(now); }
    void Restart(Seconds now);

    Seconds UntilNextFrame(Seconds now) const { return std::max(due - now, Seconds(0)); }
    Frame Begin(Seconds now);

private:
    Seconds last;
    Seconds due;
};

/// Runs and draws frames in a window, and feeds them the player's input, until the game is quit.
class MainLoop {
public:
    struct App {
        std::function<void()> pause;
        std::function<void()> resume;
        /// The game did not run for this many seconds, and had no warning.
        std::function<void(double seconds)> stalled;
        std::function<bool()> wantsToQuit;
    };

    /// Returns when the window is closed, on SIGTERM or SIGINT, or when the app wants to quit.
    static void Run(Window& window, const App& app);
};
