/*
 * Checks how the calendar turns activity windows, given in UTC seconds, into whole-hour cells of
 * one day, how it gathers windows from the config tables, and how it steps dates by months. The
 * window list and the time zone are static, so the fixture resets both before each of its tests.
 * The config tables are shared instances too, and a test that fills one clears it first. The
 * fixture also fails a test that leaves errors in the log.
 */
#include "devtools/calendar/tool_activity_date.h"

#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/log.h"
#include "config/activity_tables.h"
#include "config/event_tables.h"
#include "devtools/calendar/tool_activity_date_mgr.h"

namespace {

constexpr int64_t kHour = 3600;
/// 1 June 2027, 00:00 UTC.
const int64_t kJune1 = Clock::FromUtcDate(2027, 6, 1);

struct Calendar : testing::Test {
    void SetUp() override {
        ToolActivityDate::dateInfos().clear();
        ToolActivityDateMgr::TimeZone = 0;
    }
    void TearDown() override { EXPECT_TRUE(Log::TakeErrors().empty()); }

    // Adds to the list and replaces nothing, so one test can lay several windows side by side.
    static void Window(int64_t start, int64_t end, const char* name = "英雄拼图") {
        ToolActivityDate::dateInfos().emplace_back(name, start, end, "w");
    }
    /// The hours of the day that each listed window covers.
    static std::vector<std::pair<int, int>> Day(int64_t dayStart) {
        std::vector<std::pair<int, int>> hours;
        // The day is passed as plain UTC midnight and 86400 seconds on, even when a test sets a
        // time zone; the shift is left to GetActivityDateInfos.
        for (const auto& cell : ToolActivityDate::GetActivityDateInfos(dayStart, dayStart + 86400))
            hours.emplace_back(cell.startHour, cell.endHour);
        return hours;
    }
};

TEST_F(Calendar, AWindowIsCutToTheHoursOfTheDay) {
    // Starts round down and ends round up to whole hours, so 10:30 to 14:30 gives {10, 15}. What
    // lies outside the day is cut to 0 or 24: 23:00 to 02:00 on 3 June gives {23, 24}.
    const struct {
        int64_t start, end;
        std::vector<std::pair<int, int>> hours;
    } cases[] = {
        {kJune1 - 2 * kHour, kJune1 + 9 * kHour + 1800, {{0, 10}}},  // rounds its end up
        {kJune1 + 23 * kHour, kJune1 + 50 * kHour, {{23, 24}}},
        {kJune1 - kHour, kJune1 + 30 * kHour, {{0, 24}}},
        {kJune1 + 10 * kHour + 1800, kJune1 + 14 * kHour + 1800, {{10, 15}}},
        {kJune1 + 10 * kHour, kJune1 + 11 * kHour, {{10, 11}}},
        {kJune1 - 5 * kHour, kJune1, {}},                    // ends as the day starts
        {kJune1 + 86400, kJune1 + 90000, {}},                // starts as it ends
        {kJune1 + 5 * kHour, kJune1 + 2 * kHour, {{5, 2}}},  // back to front, and listed
    };
    for (const auto& c : cases) {
        // The framework runs SetUp once per test, not per row; without this call the windows of
        // earlier rows would stay listed.
        SetUp();
        Window(c.start, c.end);
        EXPECT_EQ(Day(kJune1), c.hours) << c.start - kJune1 << " to " << c.end - kJune1;
    }
}

TEST_F(Calendar, TheTimeZoneMovesTheDay) {
    // China's day of 1 June runs from 31 May 16:00 UTC; America's from 31 May 09:00. The second
    // window closes before China's day begins.
    Window(kJune1 - 8 * kHour, kJune1 - 7 * kHour);
    Window(kJune1 - 15 * kHour, kJune1 - 14 * kHour);
    // The offset is added to the day's start: -8 puts it at 31 May 16:00 UTC, just where the first
    // window opens, hence hour 0.
    ToolActivityDateMgr::TimeZone = -8;
    EXPECT_EQ(Day(kJune1), (std::vector<std::pair<int, int>>{{0, 1}}));
    ToolActivityDateMgr::TimeZone = -15;
    // With the day starting at 09:00 UTC, the window at 16:00 is seven hours in and the other is
    // at hour 0. Cells keep the order in which the windows were added, not the order of their
    // hours.
    EXPECT_EQ(Day(kJune1), (std::vector<std::pair<int, int>>{{7, 8}, {0, 1}}));
}

TEST_F(Calendar, EventsGiveTheirTwoFamiliesAndSkipKindsWithoutARow) {
    auto& kinds = EventTypesCfgMgr::Instance();
    kinds.Clear();
    kinds.Add({.ID = "1", .type = "peach"});
    kinds.Add({.ID = "2", .type = "slot"});
    kinds.Add({.ID = "3", .type = "other"});
    auto& events = EventCfgMgr::Instance();
    events.Clear();
    // An event's type holds the ID of a kind, not its name: "2" leads to slot and "1" to peach. e4
    // has a kind, but one of neither family, so it is left out too.
    events.Add({.ID = "e1", .type = "2", .startTime = 10, .endTime = 20});
    events.Add({.ID = "e2", .type = "9", .startTime = 10, .endTime = 20});  // no such kind
    events.Add({.ID = "e3", .type = "1", .startTime = 30, .endTime = 40});
    events.Add({.ID = "e4", .type = "3", .startTime = 30, .endTime = 40});
    ToolActivityDate::InitEventPeach();
    const auto& gathered = ToolActivityDate::dateInfos();
    ASSERT_EQ(gathered.size(), 2u);
    // The order follows the event table, so the slot event comes first although peach is the first
    // kind.
    EXPECT_EQ(gathered[0].name, "疯狂老虎机");
    EXPECT_EQ(gathered[0].id, "e1");
    EXPECT_EQ(gathered[1].name, "桃花岛");
    // A gathered name may have no colour of its own, so whoever looks one up must be ready for
    // null.
    EXPECT_EQ(ToolActivityDate::colorDict().Find("疯狂老虎机"), nullptr);
}

TEST_F(Calendar, IntegerIdsBecomeTheirDecimalTextAndOpenWindowsIncludeTheirStart) {
    auto& dungeons = ActivityDungeonCfgMgr::Instance();
    dungeons.Clear();
    dungeons.Add({.ID = 3, .startTime = 100, .endTime = 200});
    ToolActivityDate::InitActivityDungeon();
    EXPECT_EQ(ToolActivityDate::dateInfos().at(0).id, "3");

    auto& jigsaws = ActivityJigsawCfgMgr::Instance();
    jigsaws.Clear();
    jigsaws.Add({.id = "j", .startTime = 100, .endTime = 200});
    // A window includes its start and excludes its end: 100 and 199 are inside, 200 is not.
    EXPECT_TRUE(ToolActivityDate::HasActivityJigsaw(100));
    EXPECT_TRUE(ToolActivityDate::HasActivityJigsaw(199));
    EXPECT_FALSE(ToolActivityDate::HasActivityJigsaw(200));
}

TEST(CalendarMonths, AMonthOnKeepsTheDayOrTakesTheMonthsLast) {
    const auto date = [](int y, int m, int d) { return Clock::Utc(Clock::FromUtcDate(y, m, d)); };
    const auto on = [](CivilTime from, int months) {
        const CivilTime to = ToolActivityDateMgr::AddMonths(from, months);
        return std::tuple(to.year, to.month, to.day);
    };
    // February has no 31st, so the day drops to 28, or to 29 in the leap year 2028. A step back
    // from January must also lower the year.
    EXPECT_EQ(on(date(2027, 1, 31), 1), std::tuple(2027, 2, 28));
    EXPECT_EQ(on(date(2028, 1, 31), 1), std::tuple(2028, 2, 29));
    EXPECT_EQ(on(date(2027, 1, 15), -1), std::tuple(2026, 12, 15));
    EXPECT_EQ(on(date(2027, 2, 10), 1), std::tuple(2027, 3, 10));
    EXPECT_EQ(ToolActivityDateMgr::GetDateTimeMonthLastDay(date(2027, 3, 5)).day, 31);
    // June 2027 begins on a Tuesday.
    EXPECT_EQ(ToolActivityDateMgr::GetDateTimeMonthFirstDay(date(2027, 6, 20), 1).weekday, 2);
}

}  // namespace
