/*
 * Drives ActivitySchedule with fixed clock values and checks which window comes next, which change
 * a Tick reports and what is left in the saved record. The record belongs to the test and reaches
 * the schedule as a view given to Init and again to each Tick, so results are read straight from
 * the record. Init comes first, then Ticks with a rising clock, save where a test sets the clock
 * back on purpose.
 */
#include "modes/minigame/activity_schedule.h"

#include <gtest/gtest.h>

namespace {

using Change = ActivitySchedule::Change;

struct SavedWindow {
    int id = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;
    bool isActive = false;

    // The view has to refer to these fields rather than copy them: the tests hand a Tick nothing
    // but the view and then read isActive, id and endTime here.
    WindowRecord View() { return {id, startTime, endTime, isActive}; }
};

constexpr int kStage = ActivitySchedule::kUnlockStage;

}  // namespace

TEST(ActivitySchedule, TheRunningWindowOrElseTheSoonestIsNext) {
    const std::vector<ActivityWindow> windows{{1, 2000, 3000}, {2, 1000, 1500}, {3, 100, 400}};
    struct Case {
        // A start belongs to its window and an end does not: at 1000 window 2 runs, while at 1500
        // it is over and window 1, which opens at 2000, is next. An expected 0 stands for no
        // window left, as at 3000.
        int64_t now;
        int expected;
    } cases[] = {{500, 2}, {1000, 2}, {1200, 2}, {1500, 1}, {300, 3}, {3000, 0}};
    for (const auto [now, expected] : cases) {
        const auto next = ActivitySchedule::FindNext(windows, now);
        EXPECT_EQ(next ? next->id : 0, expected) << "at " << now;
    }
}

TEST(ActivitySchedule, WindowsOpenAndCloseByTheClockAlone) {
    SavedWindow record;
    ActivitySchedule schedule;
    schedule.Init({{1, 1000, 2000}, {2, 3000, 4000}}, record.View(), 500);

    EXPECT_EQ(schedule.Tick(record.View(), 999, kStage), Change::None);
    EXPECT_EQ(schedule.Tick(record.View(), 1000, kStage), Change::Started);
    EXPECT_TRUE(record.isActive);
    EXPECT_EQ(record.endTime, 2000);
    EXPECT_EQ(schedule.Tick(record.View(), 1999, kStage), Change::None);
    // A long absence ends the window at its end, and the next one opens on the next frame.
    EXPECT_EQ(schedule.Tick(record.View(), 3500, kStage), Change::Ended);
    EXPECT_EQ(schedule.Tick(record.View(), 3500, kStage), Change::Started);
    EXPECT_EQ(record.id, 2);
    EXPECT_EQ(schedule.Tick(record.View(), 4000, kStage), Change::Ended);
    // After the last window nothing opens again.
    EXPECT_EQ(schedule.Tick(record.View(), 5000, kStage), Change::None);
    EXPECT_FALSE(record.isActive);
}

TEST(ActivitySchedule, AWindowWaitsForTheStageAndIsPassedOverOnceItIsOver) {
    SavedWindow record;
    ActivitySchedule schedule;
    schedule.Init({{1, 1000, 2000}, {2, 3000, 4000}}, record.View(), 500);

    EXPECT_EQ(schedule.Tick(record.View(), 1500, kStage - 1), Change::None);
    EXPECT_EQ(schedule.Tick(record.View(), 1600, kStage), Change::Started);
    EXPECT_EQ(record.id, 1);

    // The record still holds window 1 as running, so both it and the schedule are reset before the
    // second course of events.
    record = {};
    schedule.Init({{1, 1000, 2000}, {2, 3000, 4000}}, record.View(), 500);
    EXPECT_EQ(schedule.Tick(record.View(), 1500, kStage - 1), Change::None);
    // Window 1 ended at 2000 while the stage was still too low, and window 2 opens only at 3000,
    // so reaching the stage at 2500 starts nothing.
    EXPECT_EQ(schedule.Tick(record.View(), 2500, kStage), Change::None);
    EXPECT_EQ(schedule.Tick(record.View(), 3000, kStage), Change::Started);
    EXPECT_EQ(record.id, 2);
}

TEST(ActivitySchedule, TheSameWindowOpeningAgainKeepsItsProgress) {
    SavedWindow record;
    ActivitySchedule schedule;
    schedule.Init({{1, 1000, 2000}}, record.View(), 1500);
    EXPECT_EQ(schedule.Tick(record.View(), 1500, kStage), Change::Started);
    EXPECT_EQ(schedule.Tick(record.View(), 2000, kStage), Change::Ended);
    // The clock is set back into the window.
    EXPECT_EQ(schedule.Tick(record.View(), 1900, kStage), Change::None);
    // An ended window stays behind for this schedule even when the clock returns to 1900; a new
    // Init looks at it again. The record was not cleared, which is why the change is Resumed and
    // not Started.
    schedule.Init({{1, 1000, 2000}}, record.View(), 1900);
    EXPECT_EQ(schedule.Tick(record.View(), 1900, kStage), Change::Resumed);

    // A restart inside the window finds it still running.
    schedule.Init({{1, 1000, 2000}}, record.View(), 1950);
    EXPECT_EQ(schedule.Tick(record.View(), 1950, kStage), Change::None);
    EXPECT_TRUE(record.isActive);
}
