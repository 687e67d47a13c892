#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/sprite.h"

/// The game's built assets, by path. A missing one answers none: callers fall back on that.
class Resources {
public:
    /// The build's `assets` folder, unless set otherwise.
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);

    /// "PropIcon/coin" is what was drawn as content/art/PropIcon/coin.svg.
    static const Sprite* FindSprite(std::string_view path);
    /// The same for a picture that must exist: a missing one is a logged error.
    static const Sprite* RequireSprite(std::string_view path);
    /// The sprites whose path starts with `prefix`, by name, within the prefix's own folder.
    static std::vector<const Sprite*> SpritesUnder(std::string_view prefix);

    /// A whole file below the root, such as "layouts/UI/Home/HomePage.xml".
    static std::optional<std::string> ReadFile(std::string_view path);

    /// Every sprite path that was asked for in vain, for the checks of the gallery.
    static std::vector<std::string> TakeMissingSprites();
};
