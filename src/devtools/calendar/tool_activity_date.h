#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "engine/math/color.h"

/// One configured time window of an activity, pack or event, as the calendar shows it.
struct ToolActivityDateInfo {
    ToolActivityDateInfo(std::string name, int64_t startTime, int64_t endTime, std::string id)
        : id(std::move(id)), name(std::move(name)), startTime(startTime), endTime(endTime) {}

    std::string id;
    /// The family's label.
    std::string name;
    /// UTC seconds.
    int64_t startTime;
    int64_t endTime;
};

/// A window cut to the hours of one day: those from `startHour` up to, not including, `endHour`.
struct ToolActivityDateCellInfo {
    const ToolActivityDateInfo* dateInfo = nullptr;
    int32_t startHour = -1;
    int32_t endHour = -1;

    bool HasInfo() const { return startHour != -1 && endHour != -1; }
};

/// The data side of the developers' activity calendar: every configured window of the timed tables,
/// each labelled with its family, and the cut of a window to one day under the calendar's time
/// zone. The tables must be loaded before the windows are gathered.
class ToolActivityDate {
public:
    /// Gathers the windows of every family, in the calendar's fixed order. Once.
    static void IninCgs();

    static void InitActivityJigsaw();
    static void InitActivityExchange();
    static void InitActivityTreasure();
    static void InitActivityPrizeWheel();
    static void InitActivityDungeon();
    static void InitActivityConquest();
    static void InitRecruitActivity();
    static void InitActivityEndlessTreasure();
    static void InitPackDiy();
    static void InitPackGrowUp();
    static void InitPackLogin();
    static void InitPackDiamondVoucher();
    /// The peach and slot-machine events; other kinds have no family here.
    static void InitEventPeach();
    static void InitSevenLogin();
    static void InitCardMaster();

    /// The windows that touch the day, which runs 86400 seconds from `dayStartTime` before the
    /// calendar's time zone moves it, in gathering order.
    static std::vector<ToolActivityDateCellInfo> GetActivityDateInfos(int64_t dayStartTime,
                                                                      int64_t dayEndTime);

    static bool HasActivityEndlessTreasure(int64_t time);
    static bool HasActivityJigsaw(int64_t time);

    /// Gathered windows, in order; nothing is ever taken out, and nothing moves.
    static std::deque<ToolActivityDateInfo>& dateInfos();
    /// The colour of each family's bars; a family without one is drawn white.
    static const OrderedMap<std::string, Color>& colorDict();
};
