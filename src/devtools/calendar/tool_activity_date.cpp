/*
 * Gathers the time windows of the timed tables into one list and cuts them to single days for a
 * calendar. IninCgs copies label, start, end and id of the rows into dateInfos(), and
 * GetActivityDateInfos walks that list for each day asked about, moving the day by
 * ToolActivityDateMgr::TimeZone. The cells it returns point into the list, so entries must stay
 * where they are. The two Has queries go past the list to their tables, so they need no gathering
 * and ignore the time zone.
 */
#include "devtools/calendar/tool_activity_date.h"

#include "base/log.h"
#include "config/activity_tables.h"
#include "config/event_tables.h"
#include "config/recruit_tables.h"
#include "config/shop_tables.h"
#include "devtools/calendar/tool_activity_date_mgr.h"
#include "shell/const_define.h"

namespace {

constexpr int32_t kHour = 3600;
constexpr int32_t kHoursADay = 24;
// The largest offset from a day's first second that still lies in that day.
constexpr int32_t kLastSecondOfDay = 86399;

// The labels are keys as well as text: colorDict finds a family's colour by them, and the view
// compares them with its own "DIY" to limit those bars. A changed label must change there too.
constexpr const char* kJigsaw = "英雄拼图";
constexpr const char* kExchange = "怪物商店";
constexpr const char* kTreasure = "国王的奖赏";
constexpr const char* kPrizeWheel = "命运之轮";
constexpr const char* kDungeon = "地下城";
constexpr const char* kConquest = "城堡征战";
constexpr const char* kRecruit = "开箱红利";
constexpr const char* kEndlessTreasure = "无尽的宝藏";
constexpr const char* kPackDiy = "DIY";
constexpr const char* kPackGrowUp = "海盗养成";
constexpr const char* kPackLogin = "船长的考验";
constexpr const char* kDiamondVoucher = "钻石打折";
constexpr const char* kPeach = "桃花岛";
constexpr const char* kSlot = "疯狂老虎机";
constexpr const char* kSevenLogin = "7天登录";
constexpr const char* kCardMaster = "卡牌大师";

// The two overloads let Gather take a table whose key is text or a number; the list keeps both as
// text.
std::string IdText(const std::string& id) {
    return id;
}
std::string IdText(int id) {
    return std::to_string(id);
}

/// Every row of the table, as it stands: past, far off or even back to front.
template <class Table, class Key>
void Gather(const char* name, Key Table::Row::*id) {
    // Callers name Table, which cannot be deduced from Table::Row; Key follows from the member
    // pointer.
    for (const auto& row : Table::Instance().Dict()) {
        ToolActivityDate::dateInfos().emplace_back(name, row.startTime, row.endTime,
                                                   IdText(row.*id));
    }
}

// The end is exclusive: a row from 100 to 200 is open at 100 and at 199, but not at 200. An empty
// table gives false.
template <class Table>
bool IsOpenAt(int64_t time) {
    return std::ranges::any_of(Table::Instance().Dict(), [time](const auto& row) {
        return row.startTime <= time && time < row.endTime;
    });
}

/// The calendar counts as the tables do, in 32-bit seconds.
int32_t Seconds(int64_t difference) {
    // A difference keeps its value up to about 68 years either way; a larger one wraps.
    return static_cast<int32_t>(difference);
}

}  // namespace

std::deque<ToolActivityDateInfo>& ToolActivityDate::dateInfos() {
    // A deque, because adding at its end leaves pointers to earlier entries valid, and the cells
    // hold such pointers. With a vector, a later Gather could leave them dangling.
    static std::deque<ToolActivityDateInfo> infos;
    return infos;
}

const OrderedMap<std::string, Color>& ToolActivityDate::colorDict() {
    static const OrderedMap<std::string, Color> colors = [] {
        OrderedMap<std::string, Color> dict;
        dict.Add(kJigsaw, ConstDefine::TextDescColor1);
        dict.Add(kExchange, ConstDefine::TextDescColor2);
        dict.Add(kTreasure, ConstDefine::TextDescColor3);
        dict.Add(kPrizeWheel, ConstDefine::TextDescColor4);
        dict.Add(kDungeon, Color{0, 0, 1, 1});
        dict.Add(kConquest, Color{1, 0.5f, 0, 1});
        dict.Add(kRecruit, ConstDefine::TextDescColor6);
        dict.Add(kEndlessTreasure, ConstDefine::TextDescColor7);
        dict.Add(kPackDiy, ConstDefine::TextDescColor8);
        dict.Add(kPackGrowUp, ConstDefine::TextDescColor9);
        dict.Add(kPackLogin, ConstDefine::TextDescColorGreen);
        // The slot label gets no entry, so looking it up finds nothing and the view falls back to
        // white.
        for (const char* name : {kDiamondVoucher, kPeach, kSevenLogin, kCardMaster})
            dict.Add(name, ConstDefine::TextDescColorRed);
        return dict;
    }();
    return colors;
}

// The order of these calls is the order of the bars within a day, and so also decides what comes
// first there. Nothing empties the list, so a second call would add every window again.
void ToolActivityDate::IninCgs() {
    InitActivityJigsaw();
    InitActivityExchange();
    InitActivityTreasure();
    InitActivityPrizeWheel();
    InitActivityDungeon();
    InitActivityConquest();
    InitRecruitActivity();
    InitActivityEndlessTreasure();
    InitPackDiy();
    InitPackGrowUp();
    InitPackLogin();
    InitPackDiamondVoucher();
    InitEventPeach();
    InitSevenLogin();
    InitCardMaster();
}

void ToolActivityDate::InitActivityJigsaw() {
    Gather<ActivityJigsawCfgMgr>(kJigsaw, &ActivityJigsawCfg::id);
}
void ToolActivityDate::InitActivityExchange() {
    Gather<ActivityExchangeCfgMgr>(kExchange, &ActivityExchangeCfg::id);
}
void ToolActivityDate::InitActivityTreasure() {
    Gather<ActivityTreasureCfgMgr>(kTreasure, &ActivityTreasureCfg::id);
}
void ToolActivityDate::InitActivityPrizeWheel() {
    Gather<ActivityPrizeWheelCfgMgr>(kPrizeWheel, &ActivityPrizeWheelCfg::id);
}
void ToolActivityDate::InitActivityDungeon() {
    Gather<ActivityDungeonCfgMgr>(kDungeon, &ActivityDungeonCfg::ID);
}
void ToolActivityDate::InitActivityConquest() {
    Gather<ActivityOcupyStageCfgMgr>(kConquest, &ActivityOcupyStageCfg::ID);
}
void ToolActivityDate::InitRecruitActivity() {
    Gather<RecruitActivityCfgMgr>(kRecruit, &RecruitActivityCfg::ID);
}
void ToolActivityDate::InitActivityEndlessTreasure() {
    Gather<ActivityEndlessTreasureCfgMgr>(kEndlessTreasure, &ActivityEndlessTreasureCfg::ID);
}
void ToolActivityDate::InitPackDiy() {
    Gather<PackDiyCfgMgr>(kPackDiy, &PackDiyCfg::id);
}
void ToolActivityDate::InitPackGrowUp() {
    Gather<PackGrowUpCfgMgr>(kPackGrowUp, &PackGrowUpCfg::id);
}
void ToolActivityDate::InitPackLogin() {
    Gather<PackLoginCfgMgr>(kPackLogin, &PackLoginCfg::id);
}
void ToolActivityDate::InitPackDiamondVoucher() {
    Gather<PackDiamondVoucherCfgMgr>(kDiamondVoucher, &PackDiamondVoucherCfg::id);
}
void ToolActivityDate::InitSevenLogin() {
    Gather<ActivitySevenLoginCfgMgr>(kSevenLogin, &ActivitySevenLoginCfg::ID);
}
void ToolActivityDate::InitCardMaster() {
    Gather<ActivityCardMasterCfgMgr>(kCardMaster, &ActivityCardMasterCfg::id);
}

// An event row names only its type; the family comes from the type's own row in EventTypesCfg.
// That is why this table cannot go through Gather.
void ToolActivityDate::InitEventPeach() {
    for (const EventCfg& row : EventCfgMgr::Instance().Dict()) {
        const EventTypesCfg* kind = EventTypesCfgMgr::Instance().GetDataByID(row.type);
        if (!kind) {
            Log::Warn("The calendar skips event {}: its type {} is not in the tables", row.ID,
                      row.type);
            continue;
        }
        // Null marks a kind without a family. It must be tested before the entry is built, as a
        // std::string cannot be made from a null pointer.
        const char* name = kind->type == ConstDefine::EventPeach  ? kPeach
                           : kind->type == ConstDefine::EventSlot ? kSlot
                                                                  : nullptr;
        if (name) dateInfos().emplace_back(name, row.startTime, row.endTime, row.ID);
    }
}

// Start hours are rounded down and end hours up, so a partly covered hour counts as covered. A
// window from 09:30 to 10:30 of the shifted day gets startHour 9 and endHour 11, which stands for
// the hours 9 and 10.
std::vector<ToolActivityDateCellInfo> ToolActivityDate::GetActivityDateInfos(int64_t dayStartTime,
                                                                             int64_t dayEndTime) {
    // With -8 the day begins eight hours earlier, at 16:00 UTC of the day before, which is
    // midnight in China.
    const int64_t shift = ToolActivityDateMgr::TimeZone * kHour;
    const int64_t s = dayStartTime + shift;
    const int64_t e = dayEndTime + shift;
    Log::Info("GetActivityDateInfos dayStartTime = {}   dayEndTime = {}", s, e);

    std::vector<ToolActivityDateCellInfo> cells;
    for (const ToolActivityDateInfo& window : dateInfos()) {
        ToolActivityDateCellInfo cell{.dateInfo = &window};
        bool isListed = true;
        if (window.startTime > s) {
            cell.startHour = Seconds(window.startTime - s) / kHour;
            if (window.endTime < e) {
                // Counting back from the day's end rounds the end up: for 10:30, 48600 seconds
                // remain, 48600 / 3600 is 13, and 24 - 13 gives 11.
                cell.endHour = kHoursADay - Seconds(e - window.endTime) / kHour;
            } else {
                cell.endHour = kHoursADay;
                // The window runs to the day's end or past it, so it touches the day only if it
                // opens by the last second. One that opens exactly at the next midnight is 86400
                // seconds off and is left out.
                isListed = Seconds(window.startTime - s) <= kLastSecondOfDay;
            }
        } else {
            cell.startHour = 0;
            if (window.endTime < e) {
                const int32_t beforeEnd = Seconds(e - window.endTime);
                cell.endHour = kHoursADay - beforeEnd / kHour;
                // The upper limit drops windows that closed at or before the day's start: an end
                // exactly at midnight leaves 86400 seconds. As endTime is below e here, the lower
                // limit can matter only for a difference that wrapped in Seconds.
                isListed = beforeEnd >= 1 - kHour && beforeEnd <= kLastSecondOfDay;
            } else {
                cell.endHour = kHoursADay;
            }
        }
        if (isListed) cells.push_back(cell);
    }
    return cells;
}

bool ToolActivityDate::HasActivityEndlessTreasure(int64_t time) {
    return IsOpenAt<ActivityEndlessTreasureCfgMgr>(time);
}

bool ToolActivityDate::HasActivityJigsaw(int64_t time) {
    return IsOpenAt<ActivityJigsawCfgMgr>(time);
}
