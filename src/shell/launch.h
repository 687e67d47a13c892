#pragma once

#include <filesystem>
#include <string>

class PlatformError;

/// How one run of the game is set up. The defaults are a player's ordinary start.
struct LaunchOptions {
    /// Empty for the user's own data folder.
    std::filesystem::path dataDir;
    /// No window: nothing reaches the desktop.
    bool headless = false;
    bool debug = false;
    /// Off, the tutorial is never loaded: for tests of everything else.
    bool guide = true;
    /// A developer's scene in place of the game: "calendar", or a test scene ("battle",
    /// "building", "skeleton"), which plays on a scratch save of its own.
    std::string devScene;

    /// No servers at all, not even those in this process.
    bool offline = false;
    /// Such as "http://127.0.0.1:8080". Empty for the servers in this process.
    std::string serverUrl;
    /// Where the game is rated and updated.
    std::string storePageUrl;
    /// Seconds that the test store takes to charge a confirmed purchase, as a real store does.
    double storeAnswerSeconds = 0;

    /// "en", "cn" or "hk" replaces the stored choice.
    std::string language;
    /// A whole save record as JSON, to play from in place of the saved one.
    std::string startRecord;
    /// The link that opened the game, and the one that led to its installation.
    std::string deepLink;
    std::string installReferrer;
};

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
    /// Loading has stopped for good, behind a message: the game is too old, or damaged.
    static bool IsHalted();
    /// As closing the window does: saves, lets the last upload finish, and frees the data folder.
    static void Quit();
};
