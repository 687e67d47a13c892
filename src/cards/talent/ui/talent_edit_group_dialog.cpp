/*
 * Edits one talent group at a time as a draft, which reaches the card only on confirmation.
 * Choosing a group loads it into groupData, from which filters, list and slots are drawn; a tap on
 * a talent changes the draft and redraws them. Before another group is loaded, and when the page
 * hides, RestoreDatas drops the draft. Slots are positions in the group's list, which has no gaps,
 * so a selected slot beyond its end is an empty one.
 */
#include "cards/talent/ui/talent_edit_group_dialog.h"

#include "cards/talent/ui/talent_cell.h"
#include "cards/talent/ui/talent_filter_dropdown.h"
#include "cards/talent/ui/talent_slot_group_item.h"
#include "config/card_tables.h"
#include "ui/ui.h"

/// A talent on offer: lit while it is in the selected slot, dimmed while it is in another.
class TalentEditGroupCellItem : public TalentCell {
public:
    Bound<Node> lightGo{this, "lightGo"};
    Bound<Node> maskGo{this, "maskGo"};
};
REGISTER_COMPONENT(TalentEditGroupCellItem);
REGISTER_COMPONENT(TalentEditGroupDialog);

namespace {

constexpr float kScrollSeconds = 0.3f;

std::string FilterName(Quality quality) {
    return Localization::Get(quality == Quality::None ? "common_all"
                                                      : fmt::format("cardQuality{}", int(quality)));
}

std::string FilterName(const std::string& kind) {
    const CardTalentCfg* row = CardTalentCfgMgr::Instance().GetDataByID(kind);
    // An id without a row in the table, such as the filter for all kinds, gets the caption for
    // everything.
    return Localization::Get(row ? row->name : "common_all");
}

/// A choice that nothing matches any more stays on offer, so that the caption tells the truth.
template <class T>
void ShowFilter(Dropdown& filter, std::vector<T>& entries, const T& chosen) {
    // The choice is added to the caller's own list, not to a copy, so positions in the dropdown
    // and in that list stay the same and the change handlers can look them up.
    if (std::ranges::count(entries, chosen) == 0) entries.push_back(chosen);
    std::vector<Dropdown::Option> options;
    for (const T& entry : entries) options.push_back({FilterName(entry)});
    filter.SetOptions(std::move(options));
    filter.SetValueWithoutNotify(std::ranges::find(entries, chosen) - entries.begin());
}

}  // namespace

void TalentEditGroupDialog::OnCreate() {
    slotGroupItem->onSlotClicked.Set(this, &TalentEditGroupDialog::SelectSlot);
}

void TalentEditGroupDialog::OnOpened() {
    // This comes before the manager is replaced, as the draft may belong to the card shown before.
    RestoreDatas();
    talentMgr = card->GetTalentMgr();
    talentFilterDropdown->Init(talentMgr);
    SetInfo(0, 0);
}

void TalentEditGroupDialog::Hide() {
    RestoreDatas();
    CardDialog::Hide();
}

void TalentEditGroupDialog::RestoreDatas() {
    // The pointer is cleared as it is taken, so a second call in a row does nothing.
    if (auto* edited = std::exchange(groupData, nullptr)) edited->RestoreDatas();
}

void TalentEditGroupDialog::SetInfo(int groupPosition, int slot) {
    RestoreDatas();
    talentFilterDropdown->SetValueWithoutNotify(groupPosition);
    groupData = &talentFilterDropdown->SelectedGroup();
    // The filters ask the group whether it is a battle group, so it must be set by now. SelectSlot
    // comes last and draws the list with the finished filters.
    ResetFilterDropdown();
    list->ScrollToStart();
    SelectSlot(slot);
}

void TalentEditGroupDialog::GroupValueChange() {
    // Battle and income groups take different kinds, so a filter kept from the last group might
    // match nothing. The selected slot position is kept.
    lastFilterQuality = Quality::None;
    lastFilterId = CardTalentMgr::kAllKinds;
    SetInfo(talentFilterDropdown->Value(), selectSlotIndex);
}

void TalentEditGroupDialog::QualityGroupValueChange(int position) {
    // The position counts the entries on offer and is no Quality value: if only A talents match,
    // the entries are None and A, and position 1 means A.
    lastFilterQuality = filterQualityDatas[position];
    ResetFilterDropdown();
    ResetItems();
}

void TalentEditGroupDialog::IdGroupValueChange(int position) {
    lastFilterId = filterIdDatas[position];
    ResetFilterDropdown();
    ResetItems();
}

std::vector<TalentList> TalentEditGroupDialog::Offered(Quality quality,
                                                       const std::string& kind) const {
    auto kinds =
        talentMgr->GetCardTalentDatasBySameId(quality, groupData->IsBattleGroup(), kind).Values();
    std::ranges::stable_sort(kinds, {},
                             [](auto& talents) { return talents.front()->GetSortValue(); });
    return kinds;
}

void TalentEditGroupDialog::ResetFilterDropdown() {
    // Each filter offers what the other one lets through.
    filterQualityDatas = {Quality::None};
    for (Quality quality : {Quality::S, Quality::A, Quality::B}) {
        // Each quality is tried together with the chosen kind, and below each kind with the chosen
        // quality. Choosing A therefore leaves only kinds of which the bag has an A talent.
        if (!Offered(quality, lastFilterId).empty()) filterQualityDatas.push_back(quality);
    }
    filterIdDatas = {CardTalentMgr::kAllKinds};
    for (const TalentList& kind : Offered(lastFilterQuality, CardTalentMgr::kAllKinds)) {
        filterIdDatas.push_back(kind.front()->GetId());
    }
    ShowFilter(*qualityDropdown, filterQualityDatas, lastFilterQuality);
    ShowFilter(*idDropdown, filterIdDatas, lastFilterId);
}

const CardTalentData* TalentEditGroupDialog::SelectedTalent() const {
    const TalentList& held = groupData->CardTalentDatas();
    return selectSlotIndex < std::ssize(held) ? held[selectSlotIndex].get() : nullptr;
}

void TalentEditGroupDialog::ResetItems() {
    shownTalents.clear();
    for (TalentList& kind : Offered(lastFilterQuality, lastFilterId)) {
        // Within a kind the higher quality comes first, and the higher base value among equals.
        std::ranges::stable_sort(kind, std::greater{}, [](const auto& talent) {
            return std::pair(talent->GetQuality(), talent->GetBaseValue());
        });
        shownTalents.insert(shownTalents.end(), kind.begin(), kind.end());
    }
    list->Fill<TalentEditGroupCellItem>(
        shownTalents, [this](auto& cell, auto& talent) { ShowCell(cell, talent); });
    slotGroupItem->Show(*card, *groupData, selectSlotIndex);
    talentFilterDropdown->ResetShowRedPoint();
}

void TalentEditGroupDialog::ShowCell(TalentEditGroupCellItem& cell,
                                     const std::shared_ptr<CardTalentData>& talent) {
    // The list keeps this callback, which may still be run after the group has been let go.
    if (!groupData) return;
    const bool isHeld = groupData->Holds(*talent);
    // Compares addresses, so two talents alike in kind and value are still told apart.
    const bool isSelected = talent.get() == SelectedTalent();
    cell.Show(*talent, isHeld);
    cell.lightGo->SetActive(isSelected);
    cell.maskGo->SetActive(isHeld && !isSelected);
    cell.GetNode()->SetName(fmt::format("talent{}", talent->GetTagId()));
    cell.onClick.Set(this, [this, talent] { OnTalentClicked(talent); });
}

void TalentEditGroupDialog::SelectSlot(int slot) {
    selectSlotIndex = slot;
    ResetItems();
    slotGroupItem->NevigateToIndex(slot);
    // An empty slot gives null, which matches no talent, and the list then stays where it is.
    const auto shown =
        std::ranges::find(shownTalents, SelectedTalent(), [](auto& t) { return t.get(); });
    if (shown != shownTalents.end())
        list->ScrollToIndex(shown - shownTalents.begin(), kScrollSeconds);
}

void TalentEditGroupDialog::OnTalentClicked(const std::shared_ptr<CardTalentData>& talent) {
    // Works on a copy, and the iterator below points into that copy. The group sees the change
    // only through SetDraft.
    TalentList draft = groupData->CardTalentDatas();
    const int slotCount = talentMgr->GetTalentSlotUnlockedCount();
    const auto held = std::ranges::find(draft, talent);
    if (talent.get() == SelectedTalent()) {
        // Later talents move up by one, so the selected slot then holds the next talent, or is
        // empty if this was the last.
        draft.erase(held);
    } else if (held != draft.end()) {
        // A talent in another slot is only selected; removing it takes a second tap.
        selectSlotIndex = held - draft.begin();
    } else if (std::ssize(draft) < slotCount) {
        // New talents go to the end, whichever slot is selected. With four slots and two talents
        // held, the third is added and the selection moves to index 3, the fourth slot; after the
        // fourth talent it stays put.
        draft.push_back(talent);
        // The selection moves on to the next free slot, while there is one.
        if (std::ssize(draft) < slotCount) selectSlotIndex = std::ssize(draft);
    } else {
        return TipMgr::Show(Localization::Get("TalentEditGroupDialog_tips_slot_full"));
    }
    groupData->SetDraft(std::move(draft));
    ResetItems();
    slotGroupItem->NevigateToIndex(selectSlotIndex);
}

void TalentEditGroupDialog::OnClickedConfirm() {
    // The group's index says which group to store, while the dropdown position goes along as the
    // value announced with the change.
    talentMgr->SetCardTalentGroupData(talentFilterDropdown->GetSelectGroupIndex(),
                                      talentFilterDropdown->Value(), groupData->CardTalentDatas(),
                                      true);
    Close();
}
