/*
 * Lays out a talent group as a row of slots, one for each entry of the slot table. Talents are
 * matched to slots by index, and the card's stars decide which slots are locked. The row adds what
 * depends on ownership and selection, and reports a tap on an unlocked slot through onSlotClicked,
 * leaving the reaction to its owner.
 */
#include "cards/talent/ui/talent_slot_group_item.h"

#include "cards/card.h"
#include "cards/talent/card_talent_group_data.h"
#include "cards/talent/ui/talent_icon_item.h"
#include "cards/ui/star_level_item.h"
#include "config/card_tables.h"
#include "ui/ui.h"

/// One slot of the row.
class TalentSlotItem : public ScaleButton {
public:
    void Show(const CardTalentData* talent, bool isLocked, int unlockStar) {
        talentGo->SetActive(talent != nullptr);
        // A talent takes precedence over the lock, so a filled slot never shows the star
        // requirement.
        grayGo->SetActive(!talent && isLocked);
        starLevelItem->SetStarLevel(unlockStar);
        if (!talent) return;
        talentIconItem->Init(*talent);
        textAddValue->SetText(talent->GetBaseValueDesc());
    }

    // These marks depend on the selection, the owner or the rest of the group, so the row sets
    // them, not Show.
    Bound<Node> selectGo{this, "selectGo"};
    Bound<Node> noneGo{this, "noneGo"};
    Bound<Node> inviteGo{this, "inviteGo"};
    Bound<Node> radGo{this, "betterDot"};

private:
    Bound<Node> talentGo{this, "talentGo"};
    Bound<TalentIconItem> talentIconItem{this, "talentGo"};
    Bound<Text> textAddValue{this, "textAddValue"};
    Bound<Node> grayGo{this, "lockedGo"};
    Bound<StarLevelItem> starLevelItem{this, "lockedGo"};
};
REGISTER_COMPONENT(TalentSlotItem);
REGISTER_COMPONENT(TalentSlotGroupItem);

void TalentSlotGroupItem::Show(const Card& card, const CardTalentGroupData& group,
                               std::optional<int> selectSlotIndex) {
    const TalentList& talents = group.CardTalentDatas();
    const bool isOwn = !card.IsViewInfo();
    const auto showSlot = [&](TalentSlotItem& slot, const CardTalentSlotCfg& row, int index) {
        // Talents fill the row from the left without gaps: with three of them, indexes 0 to 2 are
        // filled and index 3 onwards is free or locked.
        const CardTalentData* talent = index < std::ssize(talents) ? talents[index].get() : nullptr;
        // Reaching the required level is enough: a slot for 4 stars is locked at 3 and open at 4.
        const bool isLocked = card.GetStar() < row.starLevel;
        const bool isFree = !talent && !isLocked && isOwn;
        slot.Show(talent, isLocked, row.starLevel);
        // An empty selection equals no index, so outside editing no slot is marked.
        slot.selectGo->SetActive(selectSlotIndex == index);
        slot.noneGo->SetActive(isFree && selectSlotIndex);
        slot.inviteGo->SetActive(isFree && !selectSlotIndex);
        slot.radGo->SetActive(isOwn && talent && group.IsHasBetter(*talent));
        slot.GetNode()->SetName(fmt::format("talentSlot{}", index));
        slot.SetInteractable(isOwn);
        // The handler keeps its own copy of the lock state, so a change of stars counts from the
        // next Show.
        slot.onClick.Set(this, [this, index, isLocked] {
            if (isLocked) return TipMgr::Show(Localization::Get("TalentGroup_tips_unlock_slot"));
            onSlotClicked.Emit(index);
        });
    };
    Layout::Fill<TalentSlotItem>(*contentGo, CardTalentSlotCfgMgr::Instance().Dict(), showSlot);
}

void TalentSlotGroupItem::NevigateToIndex(int index) {
    constexpr float kScrollSeconds = 0.3f;
    // An index with no node is passed over. That is what happens when the tab asks for the place
    // after the last talent and every slot is filled.
    if (const Node* slot = contentGo->Child(index)) scroll->CenterOn(*slot, kScrollSeconds);
}
