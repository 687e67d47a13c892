#pragma once

#include "cards/talent/card_talent_mgr.h"
#include "cards/ui/card_dialog.h"

class Dropdown;
class TalentEditGroupCellItem;
class TalentFilterDropdown;
class TalentSlotGroupItem;

/// Moves talents between a card's bag and the slots of one group. The changes are a draft until
/// they are confirmed: closing, or choosing another group, drops them.
class TalentEditGroupDialog : public CardDialog {
public:
    /// Moves to a position of the group chooser, and to a slot.
    void SetInfo(int groupPosition, int slot);

    void OnCreate() override;
    void Hide() override;

private:
    void OnOpened() override;
    void RestoreDatas();
    void ResetFilterDropdown();
    void ResetItems();
    void ShowCell(TalentEditGroupCellItem& cell, const std::shared_ptr<CardTalentData>& talent);
    void SelectSlot(int slot);
    void OnTalentClicked(const std::shared_ptr<CardTalentData>& talent);
    /// The bag's talents that this group takes and the filters let through, by kind.
    std::vector<TalentList> Offered(Quality quality, const std::string& kind) const;
    const CardTalentData* SelectedTalent() const;

    HANDLER(GroupValueChange);
    HANDLER(QualityGroupValueChange, int);
    HANDLER(IdGroupValueChange, int);
    HANDLER(OnClickedConfirm);

    Bound<TalentFilterDropdown> talentFilterDropdown{this, "editedGroupChooser"};
    Bound<TalentSlotGroupItem> slotGroupItem{this, "talentSlots"};
    Bound<Dropdown> qualityDropdown{this, "qualityFilter"};
    Bound<Dropdown> idDropdown{this, "kindFilter"};
    Bound<RecyclingList> list{this, "list"};

    /// Holds the group below while it has a draft.
    std::shared_ptr<CardTalentMgr> talentMgr;
    CardTalentGroupData* groupData = nullptr;
    int selectSlotIndex = 0;
    TalentList shownTalents;

    // The filters' entries by position. Their choices last from one opening to the next.
    std::vector<Quality> filterQualityDatas;
    std::vector<std::string> filterIdDatas;
    Quality lastFilterQuality = Quality::None;
    std::string lastFilterId = CardTalentMgr::kAllKinds;
};
