#pragma once

#include <filesystem>
#include <string>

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
