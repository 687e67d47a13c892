#pragma once

/// The beats of the main loop that a manager takes, stated once where its class is declared:
///
///     static constexpr Beats<MailMgr> beats{.frame = &MailMgr::Tick};
///
/// The game's list of managers calls each on the beats it names, in the list's order, so a manager
/// that is in the list is wired everywhere. A manager without `beats` takes none.
template <class Manager>
struct Beats {
    void (Manager::*frame)(float dt) = nullptr;  ///< every frame of play, with its seconds
    void (Manager::*second)() = nullptr;         ///< once for every second of play
    void (Manager::*stageChange)() = nullptr;    ///< when the player has sailed to a new stage
    /// when the game goes to the background or quits, before the record is saved: for what must
    /// not wait for a return that may never come
    void (Manager::*pause)() = nullptr;
};
