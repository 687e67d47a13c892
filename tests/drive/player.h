#pragma once

#include <functional>

#include "app/launch.h"
#include "base/json.h"
#include "engine/scene/scene.h"

/// All that decides how a driven game begins.
struct PlayerSetup {
    LaunchOptions launch{.headless = true};
    /// Noon UTC on Monday, 4 January 2027.
    int64_t now = 1'799'064'000;
    uint64_t seed = 1;
    Vec2 screenSize = Scene::kDesignSize;
};

/// The hands of a driven run: plays the real game through the real input path, on a virtual clock
/// and without a window. Points are screen pixels with y up. What goes wrong throws a `Failure`.
class Player {
public:
    /// Starts the game and plays through its loading. Once per process.
    static void Enter(const PlayerSetup& setup);
    /// As closing the window does.
    static void Quit();

    static void Frame();
    static void Wait(double seconds);
    /// Plays until the condition holds, and answers whether it did in time.
    static bool WaitUntil(const std::function<bool()>& condition, double seconds);

    /// Waits, as a player does, for what is under the point to take taps: a page just opened
    /// takes none for a moment.
    static void Tap(Vec2 point);
    /// Clicks on and on without looking, each press that long after the one before.
    static void Clicks(Vec2 point, int count, double apart);
    /// Gives the control a moment to appear and come to rest. See `Sight::FindControl`.
    static void Tap(std::string_view selector);
    static Vec2 Reach(std::string_view selector);
    static void Hold(Vec2 point, double seconds);
    static void HoldWhile(Vec2 point, const std::function<void()>& meanwhile);
    /// The finger rests before it lifts, so nothing is flung.
    static void Drag(Vec2 from, Vec2 to);
    static void Wheel(Vec2 point, float notches);
    static void Type(const std::string& text);

    /// To the background, the clock forward, and back.
    static void Away(double seconds);

    static void Shot(const std::filesystem::path& file);
    /// Plays until what lies under the point takes taps.
    static void LookAt(Vec2 point);

    /// The whole save record.
    static Json Record();
};
