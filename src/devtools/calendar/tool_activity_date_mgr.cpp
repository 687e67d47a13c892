/*
 * Loads the packaged configuration for the calendar, opens its page, and supplies the month
 * arithmetic that the page's grid is built on. OnStart shows the page only after LoadDatas
 * succeeds, so the page finds its tables filled. The date helpers work in UTC throughout, so a
 * device's own zone cannot move a midnight.
 */
#include "devtools/calendar/tool_activity_date_mgr.h"

#include "base/files.h"
#include "base/log.h"
#include "config/config_error.h"
#include "config/config_manager.h"
#include "config/table_schema.h"
#include "ui/ui_page.h"

namespace {

// Going through seconds and back also yields the weekday, which the view needs to place the first
// of the month.
CivilTime Midnight(int year, int month, int day) {
    return Clock::Utc(Clock::FromUtcDate(year, month, day));
}

}  // namespace

ToolActivityDateMgr::~ToolActivityDateMgr() {
    // A newer manager may have taken Instance over, and then it must keep it.
    if (Instance == this) Instance = nullptr;
}

void ToolActivityDateMgr::OnStart() {
    if (LoadDatas()) UIPage::ShowPage("ToolActivityDateView");
}

bool ToolActivityDateMgr::LoadDatas() {
    try {
        // The calendar lists the years around its clock, as a game would have them.
        TableSchema::ReadWindowsNear(Clock::NowSeconds());
        // Rows are filtered while they are read, so a limit set after this call would have no
        // effect on them.
        ConfigManager::LoadConfig(AssetsFolder().concat(ConfigManager::kPackagedFile).string());
        return true;
    } catch (const ConfigError& error) {
        Log::Error("The calendar cannot read the packaged configuration: {}", error.what());
        return false;
    }
}

CivilTime ToolActivityDateMgr::GetDateTimeMonthFirstDay(const CivilTime& dateTime, int addDay) {
    return Midnight(dateTime.year, dateTime.month, addDay);
}

CivilTime ToolActivityDateMgr::GetDateTimeMonthLastDay(const CivilTime& dateTime) {
    // The day before the next month's first, so leap years need no case. December passes month 13
    // and relies on FromUtcDate carrying it into the next year.
    return Clock::Utc(Clock::FromUtcDate(dateTime.year, dateTime.month + 1, 1) - Clock::kDay);
}

CivilTime ToolActivityDateMgr::AddMonths(const CivilTime& dateTime, int months) {
    // Months are counted from zero so that years carry by division: November 2024 plus 3 gives
    // 24301, which is year 2025, remainder 1, so February.
    const int counted = dateTime.year * 12 + (dateTime.month - 1) + months;
    const CivilTime first = Midnight(counted / 12, counted % 12 + 1, 1);
    const int lastDay = GetDateTimeMonthLastDay(first).day;
    CivilTime moved = Midnight(first.year, first.month, std::min(dateTime.day, lastDay));
    moved.hour = dateTime.hour;
    moved.minute = dateTime.minute;
    moved.second = dateTime.second;
    return moved;
}
