/*
 * Draws the month grid of the activity calendar and redraws it when the month or the time zone
 * changes. OnCreate builds the cells, gathers the windows and chooses the first zone; from then on
 * each button changes one setting and calls InitDateItems. That gives every cell either a day or
 * SetNone, and a day asks ToolActivityDate for its windows and fills one bar for each. Cells and
 * bars are reused between redraws, so each pass must first undo what the last one showed.
 */
#include "devtools/calendar/ui/tool_activity_date_view.h"

#include "base/clock.h"
#include "base/log.h"
#include "devtools/calendar/tool_activity_date.h"
#include "devtools/calendar/tool_activity_date_mgr.h"
#include "engine/draw/image.h"
#include "engine/layout/layout.h"
#include "engine/text/text.h"

REGISTER_COMPONENT(ToolActivityCellItem);
REGISTER_COMPONENT(ToolActivityDateItem);
REGISTER_COMPONENT(ToolActivityDateView);

namespace {

// Six weeks of seven. A month of 31 days that starts on a Saturday reaches cell 37, so five weeks
// would be too few.
constexpr int kCells = 42;
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kChosen{0, 1, 0, 1};
constexpr const char* kDiy = "DIY";

CivilTime Now() {
    return Clock::Local(Clock::NowSeconds());
}

}  // namespace

void ToolActivityCellItem::Init(const ToolActivityDateCellInfo& cellInfo) {
    // HideAll has switched the bar off before a redraw, so it must be switched on again.
    SetActive(true);
    const std::string& name = cellInfo.dateInfo->name;
    textName->SetText(name);
    const Color* family = ToolActivityDate::colorDict().Find(name);
    const Color colour = family ? *family : kWhite;
    const std::vector<Node*> hours = hoursGo->Children();
    for (int hour = 0; hour < int(hours.size()); ++hour) {
        // A block's place among the children is its hour: startHour 9 and endHour 11 light blocks
        // 9 and 10.
        hours[size_t(hour)]->SetActive(cellInfo.startHour <= hour && hour < cellInfo.endHour);
        if (auto* block = hours[size_t(hour)]->Get<Image>()) block->SetColor(colour);
    }
}

void ToolActivityDateItem::Init(int dayOfMonth, int monthOffset) {
    day = dayOfMonth;
    addMonth = monthOffset;
    textDay->SetText(std::to_string(day));
    // Only the year and month are used. They come from the same clock and offset as the view's
    // heading, so both speak of the same month.
    const CivilTime month = ToolActivityDateMgr::AddMonths(Now(), addMonth);
    // The date's midnight read as UTC, whatever the device's own zone.
    const int64_t dayStart = Clock::FromUtcDate(month.year, month.month, day);
    const int64_t dayEnd = dayStart + Clock::kDay;
    Log::Info("day = {} dayTime1 =  {} dayTime2 = {}", day, dayStart, dayEnd);

    // Bars from the last month shown are still children here; any that this day does not refill
    // must stay hidden.
    HideAll();
    isCanCreateDiy = true;
    const std::vector<ToolActivityDateCellInfo> cells =
        ToolActivityDate::GetActivityDateInfos(dayStart, dayEnd);
    InitToolActivityCellItems(cells);
    if (cells.empty()) {
        SetNone();
    } else {
        textDay->SetColor(kRed);
    }
}

void ToolActivityDateItem::SetNone() {
    textDay->SetText("n");
    textDay->SetColor(kWhite);
    HideAll();
}

void ToolActivityDateItem::HideAll() {
    for (Node* bar : contentItems->Children()) bar->SetActive(false);
}

// Bar k belongs to window k, and a new one is cloned only when the existing bars run out. A
// skipped pack leaves its bar hidden. The container needs at least one bar from the start, as the
// first serves as the pattern.
void ToolActivityDateItem::InitToolActivityCellItems(
    const std::vector<ToolActivityDateCellInfo>& cellDateInfos) {
    for (size_t k = 0; k < cellDateInfos.size(); ++k) {
        const ToolActivityDateCellInfo& cell = cellDateInfos[k];
        const bool isDiy = cell.dateInfo->name == kDiy;
        if (isDiy && !isCanCreateDiy) continue;
        // Read afresh for each window, since a clone made in the last round adds a child.
        const std::vector<Node*> bars = contentItems->Children();
        Node* bar = k < bars.size() ? bars[k] : Layout::Clone(*bars.front(), contentItems);
        bar->Get<ToolActivityCellItem>()->Init(cell);
        if (isDiy) isCanCreateDiy = false;
    }
}

void ToolActivityDateView::OnCreate() {
    UIPage::OnCreate();
    for (Node* cell : Layout::Repeat(*itemsGo, kCells))
        dateItems.push_back(cell->Get<ToolActivityDateItem>());
    // Must come before the zone is chosen, because that draws the grid at once from the gathered
    // windows.
    ToolActivityDate::IninCgs();
    OnChinaClicked();
}

void ToolActivityDateView::ChooseZone(int64_t hours, Node& chosen) {
    for (Node* button : {btnChina.Get(), btnAmerica.Get(), btnDefualt.Get()}) {
        if (auto* image = button->Get<Image>())
            image->SetColor(button == &chosen ? kChosen : kWhite);
    }
    // Set before the redraw, since the cut of windows to days reads it there.
    ToolActivityDateMgr::TimeZone = hours;
    InitDateItems();
}

void ToolActivityDateView::OnChinaClicked() {
    ChooseZone(-8, *btnChina);
}

void ToolActivityDateView::OnAmericaClicked() {
    ChooseZone(-15, *btnAmerica);
}

void ToolActivityDateView::OnDefualtClicked() {
    ChooseZone(0, *btnDefualt);
}

void ToolActivityDateView::MonthAddClicked() {
    ++addMonth;
    InitDateItems();
}

void ToolActivityDateView::MonthSubClicked() {
    --addMonth;
    InitDateItems();
}

void ToolActivityDateView::InitDateItems() {
    const CivilTime first = ToolActivityDateMgr::GetDateTimeMonthFirstDay(
        ToolActivityDateMgr::AddMonths(Now(), addMonth), 1);
    const int days = ToolActivityDateMgr::GetDateTimeMonthLastDay(first).day;
    const int w = first.weekday;
    for (int i = 0; i < int(dateItems.size()); ++i) {
        // With w = 2 and 30 days, cells 2 to 31 hold days 1 to 30 and the others show "n".
        if (i < w || i >= w + days) {
            dateItems[size_t(i)]->SetNone();
        } else {
            dateItems[size_t(i)]->Init(i - w + 1, addMonth);
        }
    }
    textMonth->SetText(fmt::format("{}.{}", first.year, first.month));
}
