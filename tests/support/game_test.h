#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/launch.h"
#include "app/user_vo.h"
#include "base/files.h"
#include "shell/game.h"
#include "shell/user.h"

class Building;

/// A test on the real game: its real tables and pages, without a window, in a folder of its own, on
/// a virtual clock and a fixed seed. An error that is logged fails the test, unless the test takes
/// it with `Log::TakeErrors`.
class GameTest : public testing::Test {
protected:
    /// Noon UTC on Monday, 4 January 2027.
    static constexpr int64_t kStartTime = 1'799'064'000;

    GameTest();
    void TearDown() override;

    /// Starts the game and plays up to the home screen. Once per test.
    void Boot();
    /// The same, from a prepared record.
    void Boot(const UserVo& record);
    /// Fills the tables from the packaged file before the start, which then merges into them, so
    /// that a test can add a row that the package lacks, as a newer download would.
    static void FillTablesEarly();
    /// Fills the tables early, and brings back a withdrawn activity under `id`: a copy of the
    /// table's row that runs at the start.
    template <class Table>
    static void ReturnRunningRow(const std::string& id) {
        FillTablesEarly();
        typename Table::Row row =
            *std::ranges::find_if(Table::Instance().Dict(), [](const auto& row) {
                return row.startTime <= kStartTime && kStartTime < row.endTime;
            });
        row.id = id;
        Table::Instance().Add(std::move(row));
    }
    /// The first island's first building after the harbour, which every early record has.
    static Building& Mill();
    /// Unlocks the mill and gives it a manager who makes it work by itself.
    static void PutMillToWork();
    /// Only starts loading, for tests that watch it.
    void StartLoading();

    /// Plays frames, moving the clock along.
    static void Play(double seconds);
    /// Plays until the condition holds, and answers whether it did in time.
    static bool PlayUntil(const std::function<bool()>& condition, double seconds = 60);
    /// To the background, the clock forward, and back.
    static void Away(double seconds);

    /// A previous run of the game on the same folder. `play` runs in a process of its own and calls
    /// `Boot` itself; the game then quits, and our clock stands where that run's ended.
    void EarlierRun(const std::function<void()>& play);
    /// Ends an earlier run as a kill would: at once, with no quit and no save but those the game
    /// has made by itself.
    void KillNow();

    TemporaryFolder folder;
    /// Offline and without the tutorial, unless changed before booting.
    LaunchOptions options;

private:
    /// An earlier run answers for its own checks only: the failures that the test had before it
    /// began are the test's, and would otherwise fail every run after the first that failed.
    bool HasFailedInThisRun() const;
    int partsBeforeRun = 0;
};
