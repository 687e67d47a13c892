#pragma once

#include "engine/widgets/dropdown.h"

class CardTalentGroupData;
class CardTalentMgr;

/// Chooses among a card's talent groups, and marks those that could take a better talent.
/// Its value is a position in the list, which early in the game lacks two of the groups.
class TalentFilterDropdown : public Dropdown {
public:
    /// Starts on the first group, without announcing it.
    void Init(std::shared_ptr<CardTalentMgr> talents);
    int GetSelectGroupIndex() const { return groupIndexes[Value()]; }
    CardTalentGroupData& SelectedGroup() const;
    void ResetShowRedPoint();

protected:
    void FillEntry(Node& entry, int index) override;

private:
    Handle<Node> redGo;
    std::shared_ptr<CardTalentMgr> talentMgr;
    std::vector<int> groupIndexes{0};
};
