/*
 * Presents one talent group of a card as a row of slots and a list of kinds, and opens the dialogs
 * that change it. SetCard comes first, as everything else reads the card and the chooser it sets
 * up. From then on the chooser and the manager's events lead to UpdateList, which redraws the
 * slots, the kinds and the dot together. The chooser's position and the group's index are separate
 * numbers, and each call needs the right one.
 */
#include "cards/talent/ui/talent_tab_item.h"

#include "cards/talent/card_talent_mgr.h"
#include "cards/talent/ui/talent_edit_group_dialog.h"
#include "cards/talent/ui/talent_filter_dropdown.h"
#include "cards/talent/ui/talent_icon_item.h"
#include "cards/talent/ui/talent_slot_group_item.h"
#include "cards/ui/info_tip.h"
#include "ui/dialogs/func_details_dialog.h"
#include "ui/ui.h"

/// The talents of one kind in the group, and their combined effect. A tap tells how it comes about.
class TalentGroupItem : public Component {
public:
    void UpdateItem(const GroupDataClassify& kind) {
        textTitle->SetText(kind.GetName());
        textValue->SetText(kind.GetResutlDesc());
        // Each cell pairs a talent with the number in this kind that share its quality, so three
        // alike read as x3.
        Layout::Fill<Node>(*items, kind.GetShowDatas(), [&](Node& cell, const auto& talent) {
            cell.GetInChildren<TalentIconItem>()->Init(*talent);
            cell.GetInChildren<Text>()->SetText(
                fmt::format("x{}", kind.GetSameDataCountByQuality(talent->GetQuality())));
        });
        // Composed now and stored, because the kind is not kept and the tap comes later.
        explanation =
            Localization::Format("TalentGroupItem_tip", kind.GetBaseValueDesc(),
                                 kind.GetSlotMultipleDesc(), kind.GetAwakeSlotMultipleDesc());
    }

private:
    HANDLER(OnClickedInfo);

    Bound<Node> items{this, "items"};
    Bound<Text> textTitle{this, "textTitle"};
    Bound<Text> textValue{this, "textValue"};
    std::string explanation;
    InfoTip desTip;
};
REGISTER_COMPONENT(TalentGroupItem);
REGISTER_COMPONENT(TalentTabItem);

void TalentGroupItem::OnClickedInfo() {
    desTip.Show(explanation, *GetNode());
}

void TalentTabItem::OnCreate() {
    groupItem->onSlotClicked.Set(this, &TalentTabItem::OnSlotClicked);
}

void TalentTabItem::SetCard(std::shared_ptr<Card> shown) {
    // Dropped before anything else, so the previous card can no longer cause a redraw, whether or
    // not a new one follows.
    events.Clear();
    if (!shown) return;
    card = std::move(shown);
    CardTalentMgr& talents = *card->GetTalentMgr();
    events.On(talents, CardTalentMgr::Event::GroupDataChange, this,
              &TalentTabItem::EventGroupDataChange);
    events.On(talents, CardTalentMgr::Event::OwnCountChange, this, &TalentTabItem::UpdateList);
    events.On(talents, CardTalentMgr::Event::CardTalentChange, this, &TalentTabItem::UpdateList);
    events.On(*card, Card::Event::StarChange, this, &TalentTabItem::EventStarChange);

    // Puts the chooser back on its first entry without announcing it, which is why UpdateList is
    // called at the end.
    talentFilterDropdown->Init(card->GetTalentMgr());
    talentFilterDropdown->SetActive(!card->IsViewInfo());
    selfInfoGo->SetActive(!card->IsViewInfo());
    otherInfoGo->SetActive(card->IsViewInfo());
    UpdateList();
}

int TalentTabItem::GetSelectGroupIndex() const {
    return talentFilterDropdown->GetSelectGroupIndex();
}
int TalentTabItem::GetDropdownValue() const {
    return talentFilterDropdown->Value();
}

// Another player's card shows its battle group. If it has none, the chooser's entry is used, which
// is the first one after SetCard, as the chooser is hidden there.
const CardTalentGroupData& TalentTabItem::ShownGroup() const {
    const auto* fighting = card->GetTalentMgr()->GetBattleTalentGroupData();
    return card->IsViewInfo() && fighting ? *fighting : talentFilterDropdown->SelectedGroup();
}

void TalentTabItem::UpdateList() {
    const auto kinds = ShownGroup().GetGroupDataClassify();
    groupItem->Show(*card, ShownGroup());
    list->Fill<TalentGroupItem>(kinds);
    // The list disappears only for another player's card without talents; on an own card it stays
    // even when empty.
    list->SetActive(!kinds.empty() || !card->IsViewInfo());
    btnRemoveAll->SetInteractableWithGray(!kinds.empty());
    textTalentCount->SetText(std::to_string(card->GetTalentMgr()->GetBagCapacity()));
    talentFilterDropdown->ResetShowRedPoint();
}

void TalentTabItem::Navigation() {
    // Talents are packed from the left, so their number is the index of the first slot without
    // one: with three talents, index 3, the fourth slot.
    groupItem->NevigateToIndex(static_cast<int>(ShownGroup().CardTalentDatas().size()));
}

void TalentTabItem::EventGroupDataChange(int position) {
    // Takes a position in the chooser, not a group index. The silent setter keeps OnValueChange
    // from adding a second redraw.
    talentFilterDropdown->SetValueWithoutNotify(position);
    UpdateList();
}

void TalentTabItem::EventStarChange() {
    card->GetTalentMgr()->UpdateBuildingBooster(GetSelectGroupIndex());
}

void TalentTabItem::OnValueChange() {
    UpdateList();
}

void TalentTabItem::OnSlotClicked(int slot) {
    // The edit dialog has a chooser of its own and expects a position, so the dropdown's value is
    // passed and not the group index. The page must be shown first, since SetInfo is called on
    // what ShowPage returns.
    UIPage::ShowPage<TalentEditGroupDialog>(card)->SetInfo(GetDropdownValue(), slot);
}

void TalentTabItem::OnClickedHelp() {
    FuncDetailsDialog::Show(Localization::Get("common_talent"),
                            Localization::Get("TalentFuncDetailsDialog_desc"));
}

void TalentTabItem::OnClickedRemoveAll() {
    // Clears the group by giving it an empty list. Both numbers are needed: early in the game the
    // second entry is group index 3 at position 1.
    card->GetTalentMgr()->SetCardTalentGroupData(GetSelectGroupIndex(), GetDropdownValue(), {},
                                                 true);
    TipMgr::Show(Localization::Get("TalentTabItem_remove_all_talent"));
}

void TalentTabItem::OnClickedBag() {
    UIPage::ShowPage("TalentBagDialog", card);
}
void TalentTabItem::OnClickedSetup() {
    UIPage::ShowPage("TalentSetupDialog", card);
}

void TalentTabItem::OnClickedDescInfo() {
    // Goes through ShownGroup, so that on another player's card the details match the battle group
    // on screen.
    UIPage::ShowPage("TalentDetailDialog", ShownGroup().GetAttribute());
}
