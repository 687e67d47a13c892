#pragma once

#include <array>
#include <string_view>

struct LaunchOptions;

/// The developers' scenes that a start may ask for in place of the game. The calendar needs no
/// player at all. A test scene plays the real game, offline and without the tutorial, in a scratch
/// folder of its own that each start empties, so that nothing it does reaches the player's save.
class DevScenes {
public:
    static constexpr std::string_view kCalendar = "calendar";
    static constexpr std::array<std::string_view, 3> kTestScenes{"battle", "building", "skeleton"};
    /// Below the data folder.
    static constexpr std::string_view kScratchFolder = "test-scene";

    /// The options that the asked-for scene is started with.
    static LaunchOptions Prepare(const LaunchOptions& asked);
    /// Puts up a scene that needs no game, and answers whether it did.
    static bool StartWithoutGame(const LaunchOptions& options);
    static bool IsWithoutGame();
    /// The scene without a game is on screen.
    static bool IsShowing();
    /// Once the game has been entered: puts up the chosen test scene, if there is one.
    static void ShowChosen();
};
