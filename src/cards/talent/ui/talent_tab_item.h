#pragma once

#include "cards/card.h"
#include "engine/layout/layout.h"

class CardTalentGroupData;
class RecyclingList;
class ScaleButton;
class TalentFilterDropdown;
class TalentSlotGroupItem;
class Text;

/// One talent group of a card: its slots, and what its talents add up to, kind by kind.
/// Another player's card shows its battle group, read-only.
class TalentTabItem : public Component {
public:
    /// Null lets go of the card.
    void SetCard(std::shared_ptr<Card> shown);
    /// Brings the first free slot into view.
    void Navigation();
    int GetSelectGroupIndex() const;
    int GetDropdownValue() const;

    void OnCreate() override;

private:
    const CardTalentGroupData& ShownGroup() const;
    void UpdateList();
    void EventGroupDataChange(int position);
    void EventStarChange();
    void OnSlotClicked(int slot);

    HANDLER(OnValueChange);
    HANDLER(OnClickedHelp);
    HANDLER(OnClickedRemoveAll);
    HANDLER(OnClickedBag);
    HANDLER(OnClickedDescInfo);
    HANDLER(OnClickedSetup);

    Bound<TalentFilterDropdown> talentFilterDropdown{this, "groupChooser"};
    Bound<TalentSlotGroupItem> groupItem{this, "talentSlots"};
    Bound<RecyclingList> list{this, "kinds"};
    Bound<Node> selfInfoGo{this, "selfInfoGo"};
    Bound<Node> otherInfoGo{this, "otherInfoGo"};
    Bound<ScaleButton> btnRemoveAll{this, "clearGroupBtn"};
    Bound<Text> textTalentCount{this, "textTalentCount"};

    std::shared_ptr<Card> card;
    Subscriptions events;
};
