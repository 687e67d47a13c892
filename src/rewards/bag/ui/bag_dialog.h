#pragma once

#include "rewards/bag/bag_prop.h"
#include "ui/ui_page.h"

class GuideArrow;

/// The bag as a grid, with a tab for each group of props. On an event's island it shows the
/// event's bag.
class BagDialog : public UIPage {
public:
    void Refresh() override;
    void Hide() override;

    /// In the order of the grid.
    std::vector<std::shared_ptr<Equip>> GetAllEquips() const;
    void ShowGuideArrow(const std::string& guideType);

private:
    HANDLER(OnTabChanged, PropGroupType);
    HANDLER(OnSaltEquipClicked);
    HANDLER(OnCloseClicked);

    void OnPropAdded(std::shared_ptr<BagProp> prop);
    void OnPropRemoved(std::shared_ptr<BagProp> prop);
    void MarkAllSeen();
    void FillGrid();

    Bound<ToggleGroup> tabs{this, "groupTabs"};
    Bound<Node> buffTab{this, "buffTab"};
    Bound<RecyclingList> grid{this, "grid"};
    Bound<Node> equipBtnGo{this, "salvageBtn"};
    Bound<GuideArrow> guideArrow{this, "guideArrow"};

    Handle<BagMgr> bagMgr;
    BagPropList ownedItems;
    /// The props whose dot the player has come to see, each with its count at the time.
    std::map<std::shared_ptr<BagProp>, double> news;
    PropGroupType curFilterValue = PropGroupType::All;
    Subscriptions events;
};
