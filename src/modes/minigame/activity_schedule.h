#pragma once

#include <cstdint>
#include <optional>
#include <vector>

/// The two timed mini-games (the dungeon and the conquest) share this ground:
/// - `ActivitySchedule`: when a window of the game runs, from the clock and the record alone;
/// - `MiniGameEntry` (`mini_game_entry.h`): its button on the home screen, shown while a window
/// runs;
/// - `MiniGameScene` (`mini_game_scene.h`): its full-screen scene, made once and then shown or
/// hidden;
/// - `MiniGameTokenDialog` (`ui/mini_game_token_dialog.h`): the dialog that sells a window's token.
///
/// To plug a game in: give its record the four window fields and hand them to a schedule as a
/// `WindowRecord`; tick it every frame and, on `Started`, reset the window's progress (never on
/// `Resumed`). Derive the entry, the scene's page and the token dialog from the bases above,
/// register the entry in the activities' column at `MiniGameEntry::kConquestOrder`, and give the
/// game information texts of its own: the dungeon's are "KnifeChallenge_title" and
/// "KnifeChallenge_des", the conquest's "OccupyChallenge_title" and "OccupyChallenge_des".

/// One configured window, in UTC seconds: it runs from `startTime` up to, not including, `endTime`.
struct ActivityWindow {
    int id = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;

    bool Contains(int64_t now) const { return startTime <= now && now < endTime; }
};

/// The window fields of a game's saved record.
struct WindowRecord {
    int& id;
    int64_t& startTime;
    int64_t& endTime;
    bool& isActive;
};

/// Decides when a game's windows open and close. It compares the clock with the stored start and
/// end, never with a counter of frames, so that a week away or a restart closes a window on time.
class ActivitySchedule {
public:
    enum class Change {
        None,
        Started,  ///< a new window opened: its progress starts afresh
        Resumed,  ///< the window of the record opened again (the clock went back): progress stays
        Ended,
    };

    /// The island stage from which a window may open.
    static constexpr int kUnlockStage = 7;

    /// The window running at `now`, or else the one that starts soonest after it.
    static std::optional<ActivityWindow> FindNext(const std::vector<ActivityWindow>& windows,
                                                  int64_t now);

    /// Takes the windows and looks for the next one, unless the record's window runs.
    void Init(std::vector<ActivityWindow> windows, const WindowRecord& record, int64_t now);
    /// Opens or closes the record's window as the clock says. A window that is over before it could
    /// open (the player was below the stage, or away) is passed over.
    Change Tick(const WindowRecord& record, int64_t now, int stage);

    /// The window that opens next, while none runs.
    const std::optional<ActivityWindow>& Next() const { return next; }

private:
    std::vector<ActivityWindow> windows;
    std::optional<ActivityWindow> next;
};
