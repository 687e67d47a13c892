#pragma once

#include <functional>
#include <map>
#include <string>

#include "support/game_test.h"

/// What the player holds that an action may charge or grant: diamonds, coins, rum, every prop in
/// the bag and every captain's copies.
using PlayerHoldings = std::map<std::string, double>;
PlayerHoldings HoldingsNow();

/// An action, which answers whether it was carried out.
using CheckedAct = std::function<bool()>;
/// Refused, and nothing charged or granted.
void ExpectRefused(const CheckedAct& act, const std::string& why);
/// Carried out exactly `allowed` times in a row, and refused the next, free of charge.
void ExpectAllowedTimes(int allowed, const CheckedAct& act);

/// A purchase through the store: `buy` is a manager's buy call, to which it hands what the
/// purchase does once paid. Confirms the store's sheet, if the call put one up, as the player
/// would, and answers whether the store was asked. What the store charged for must be paid.
bool PaidInStore(const std::function<void(std::function<void()> onPaid)>& buy);

/// A manager's action through its public call, as another page or a feature calls it, with no page
/// to grey its button: the manager holds the rule. The checks shared by every purchase and claim.
class CheckedActions : public GameTest {
protected:
    /// One action that saves at once: the player of `record`, who does `arrange` first, takes
    /// `act`; the game is then killed straight after it, before any save but the action's own.
    struct Kept {
        std::string what;
        std::function<void(UserVo&)> record;
        std::function<void()> arrange;
        CheckedAct act;
        /// On the next start: whether the action's effect is still there.
        std::function<void()> expectKept;
    };
    /// Runs each case in a game folder of its own and expects its effect back after the kill.
    void ExpectEachKept(const std::vector<Kept>& cases);
    /// The same, but the frame in which the action is taken ends before the kill, as in play, which
    /// still comes before any save that the game's beats could make. On the next start the player
    /// also holds all that they held after the action (coins and rum aside, which the time away
    /// pays), no more and no less.
    void ExpectEachKeptByItsFrame(const std::vector<Kept>& cases);
    /// The same, but the game first plays until the start's own changes are written, and the kill
    /// comes `User::kMostSecondsUnsaved` seconds of play after the action: for what the player does
    /// and the record's beat writes within seconds, as every action of the player must be. A
    /// change marked as idle progress waits for the minute and is lost.
    void ExpectEachKeptSecondsLater(const std::vector<Kept>& cases);

    /// One purchase for diamonds: the player of `record`, who does `arrange` first, holds a
    /// diamond less than `price` answers, and then the price itself.
    struct Priced {
        std::string what;
        std::function<void(UserVo&)> record;
        std::function<void()> arrange;
        std::function<int()> price;
        CheckedAct act;
    };
    /// Runs each case in a game of its own: refused a diamond short, and sold for all of them.
    void ExpectEachSoldForItsPrice(const std::vector<Priced>& cases);

    /// One action with a limit: the player of `record`, who does `arrange` first, may take `act`
    /// `allowed` times in a row, and not once more.
    struct Limited {
        std::string what;
        std::function<void(UserVo&)> record;
        std::function<void()> arrange;
        std::function<int()> allowed;
        CheckedAct act;
    };
    /// Runs each case in a game of its own, to its limit and one beyond.
    void ExpectEachAllowedTimes(const std::vector<Limited>& cases);

    /// One free claim that comes back after a wait: the player of `record`, who does `arrange`
    /// first, takes `act`, which starts a wait of `wait` seconds.
    struct Timed {
        std::string what;
        std::function<void(UserVo&)> record;
        std::function<void()> arrange;
        std::function<int64_t()> wait;
        CheckedAct act;
    };
    /// Runs each case in a game of its own: taken once, refused a second before its wait ends,
    /// free of charge, and taken again at its end. Only the clock moves in between, so what the
    /// manager answers comes from the times it keeps; a manager that finds a new day on its beat
    /// takes that beat in `act`, as play gives it before any tap.
    void ExpectEachDueAtItsTime(const std::vector<Timed>& cases);

private:
    /// When the kill comes: straight after the action, once its frame has ended, or seconds later.
    enum class KillAfter { Action, Frame, Seconds };
    void ExpectEachKept(const std::vector<Kept>& cases, KillAfter killAfter);
    /// Runs `play` in a game of its own, in a fresh folder, from the start of the clock.
    void InAGameOfItsOwn(size_t index, const std::function<void()>& play);

    /// Boots the game on the case's record and lets the case arrange its start.
    template <class Case>
    void BootAsArranged(const Case& of) {
        UserVo record;
        if (of.record) of.record(record);
        Boot(record);
        if (of.arrange) of.arrange();
    }
    /// Each case in a game of its own, booted as it arranges, and then `play`ed.
    template <class Case>
    void InEachGame(const std::vector<Case>& cases, const std::function<void(const Case&)>& play) {
        for (size_t index = 0; index < cases.size(); ++index) {
            const Case& of = cases[index];
            SCOPED_TRACE(of.what);
            InAGameOfItsOwn(index, [&] {
                BootAsArranged(of);
                play(of);
            });
        }
    }
};
