#pragma once

#include <string>

#include "shell/launch_options.h"

class PlatformError;

/// The way into the game and out of it, for the program, the driver and the tests alike. Whoever
/// calls `Start` then steps the scene, and reports minimising to `Game::OnApplicationPause`.
class Launch {
public:
    /// Opens the data folder and puts the loading screen up. Once per process.
    /// Throws a PlatformError, with words for the player, when the game cannot start here.
    static void Start(const LaunchOptions& options);
    /// What a refusal to start says to the player, in the current language.
    static std::string Explain(const PlatformError& refusal);
    /// The language in which to refuse, before the game has read its settings: the one asked
    /// for, else the player's choice stored in the folder, else that of the desktop's locale.
    static std::string RefusalLanguage(const LaunchOptions& options, const std::string& locale);
    /// Loading is over and its cover has lifted.
    static bool IsReady();
    /// Loading has stopped for good, behind a message: the game is too old or damaged, or the
    /// save's key is missing or wrong.
    static bool IsHalted();
    /// The start waits on the player's answer to a question before the game can be entered.
    static bool IsAsking();
    /// The words with which the loading refused the start, as `Start` refuses one at once: the
    /// save's key is missing or wrong and no copy of the server's was taken instead, the save is
    /// of a newer game, or the package is damaged. None otherwise.
    static const std::string* Refusal();
    /// As closing the window does: saves, lets the last upload finish, and frees the data folder.
    static void Quit();
};
