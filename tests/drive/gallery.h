#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "app/user_vo.h"
#include "drive/player.h"
#include "shell/game.h"
#include "shell/user.h"
#include "ui/ui_page.h"

/// How each page is opened for its picture, and the believable game that it is opened on. Features
/// add their part in tests/gallery/<feature>.cpp.
class Gallery {
public:
    struct Exhibit {
        void (*open)();
        /// False for a sight that is no page, such as an island.
        bool isPage;
    };

    static const std::map<std::string, Exhibit>& Exhibits();
    /// Every page of the game, with an exhibit or without.
    static std::set<std::string> PageNames();
    /// A page without an exhibit is simply shown.
    static void Open(const std::string& name);
    /// For an exhibit that first makes what it shows, such as friends on the server: marks where
    /// the opening itself begins. Whatever times openings starts again from here.
    static void BeginOpening();
    /// Opens a page as the player does, from its first tab or, named, from another one.
    static void OpenOnTab(const std::string& page, const std::string& tab = {});
    /// The player on that island as one arriving there finds it, with its task page open and none
    /// of its buildings standing yet.
    static void Arrive(int islandId);
    static inline std::function<void()> onBeginOpening;

    /// A player some weeks in, at the clock's present time. Call it before the game is entered.
    static UserVo MidGame();

    static bool Add(const char* name, Exhibit exhibit);
    static bool Add(const char* name, void (*furnish)(UserVo&));
};

#define GALLERY_EXHIBIT(name, isPage)                                       \
    static void Open##name##Exhibit();                                      \
    [[maybe_unused]] static const bool has##name##Exhibit =                 \
        Gallery::Add(#name, Gallery::Exhibit{Open##name##Exhibit, isPage}); \
    static void Open##name##Exhibit()

/// `GALLERY_PAGE(CardPage) { ... }` opens that page; `CardPage_Skins` is a second picture of it.
#define GALLERY_PAGE(name) GALLERY_EXHIBIT(name, true)
#define GALLERY_SCENE(name) GALLERY_EXHIBIT(name, false)

/// `MID_GAME(Shop) { record.diamond = 900; }` adds to the mid-game record. The tables are loaded.
#define MID_GAME(name)                                                                         \
    static void Furnish##name(UserVo& record);                                                 \
    [[maybe_unused]] static const bool isFurnished##name = Gallery::Add(#name, Furnish##name); \
    static void Furnish##name([[maybe_unused]] UserVo& record)
