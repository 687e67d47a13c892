#pragma once

#include <functional>
#include <string>

/// Where the game sends the player outside itself: the store's page, a share of the game, and the
/// terms and privacy notes. Each tells the player in passing how it went.
class Links {
public:
    static void JumpMarketShop();
    static void ShareApp(std::function<void(bool)> ShareResultCb);
    /// The game's own terms and privacy notes. Their web addresses lead nowhere in this build, so
    /// the notes are shown in the game.
    static void ShowTerms();
    static void ShowPrivacy();
};
