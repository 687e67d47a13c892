#pragma once

#include <vector>

#include "engine/scene/bound.h"
#include "ui/ui_page.h"

class Image;
class Text;
struct ToolActivityDateCellInfo;

/// One window's bar in a day: its family's label, and a block for each hour of the day that it
/// covers, in the family's colour.
class ToolActivityCellItem : public Component {
public:
    void Init(const ToolActivityDateCellInfo& cellInfo);

private:
    Bound<Text> textName{this, "textName"};
    Bound<Node> hoursGo{this, "hoursGo"};
};

/// A day of the calendar's grid: its number, red when some window is open that day, and a bar for
/// each window; "n" for a cell outside the month or a day without any.
class ToolActivityDateItem : public Component {
public:
    void Init(int day, int addMonth);
    void SetNone();
    void HideAll();
    /// A day shows one bar of do-it-yourself packs at most: the first in gathering order.
    void InitToolActivityCellItems(const std::vector<ToolActivityDateCellInfo>& cellDateInfos);

    int GetDay() const { return day; }

private:
    Bound<Text> textDay{this, "textDay"};
    Bound<Node> contentItems{this, "contentItems"};
    int day = 0;
    int addMonth = 0;
    bool isCanCreateDiy = true;
};

/// The calendar's month: six weeks of days from Sunday, which the arrows step through, counted in
/// the time zone that the three buttons choose.
class ToolActivityDateView : public UIPage {
public:
    /// Months from the current one; kept for the whole run.
    static inline int addMonth = 0;

    void OnCreate() override;

    HANDLER(MonthAddClicked);
    HANDLER(MonthSubClicked);
    HANDLER(OnChinaClicked);
    HANDLER(OnAmericaClicked);
    HANDLER(OnDefualtClicked);
    void InitDateItems();

    const std::vector<ToolActivityDateItem*>& DateItems() const { return dateItems; }

private:
    void ChooseZone(int64_t hours, Node& chosen);

    Bound<Node> itemsGo{this, "itemsGo"};
    Bound<Text> textMonth{this, "textMonth"};
    Bound<Node> btnChina{this, "btnChina"};
    Bound<Node> btnAmerica{this, "btnAmerica"};
    Bound<Node> btnDefualt{this, "btnDefualt"};
    std::vector<ToolActivityDateItem*> dateItems;
};
