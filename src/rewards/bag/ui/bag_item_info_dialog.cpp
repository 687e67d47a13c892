/*
 * Lets the player pick how many of a prop to use and passes the choice to PropUse. Props without a
 * use get the plain view with a confirm button. Universal shards and salvaging lead on to pages of
 * their own, while this dialog listens to the count to keep its selector in range.
 */
#include "rewards/bag/ui/bag_item_info_dialog.h"

#include "base/numbers.h"
#include "rewards/bag/ui/bag_item.h"
#include "rewards/bag/ui/count_selector.h"
#include "ui/ui.h"

REGISTER_COMPONENT(BagItemInfoDialog);

void BagItemInfoDialog::OnOpened() {
    if (bagProp->GetUseType() == 0) return HideUseGroup();
    useGroupGo->SetActive(true);
    confirmBtnGo->SetActive(false);
    saltBtnGo->SetActive(PropUse::CanSalvage(*bagProp));
    header->Show(bagProp, PropUse::Unit(*bagProp));
    events.On(*bagProp, BagProp::Event::CountChange, this, &BagItemInfoDialog::CalcMaxCount);
    // The range is set before the starting count of 1 is put into it.
    CalcMaxCount();
    selector->SetUserCount(1);
}

void BagItemInfoDialog::HideUseGroup() {
    useGroupGo->SetActive(false);
    confirmBtnGo->SetActive(true);
    // No unit is given here, so the header shows the bare count rather than a fraction.
    header->Show(bagProp);
}

void BagItemInfoDialog::CalcMaxCount() {
    const int maxCount = PropUse::MaxUses(*bagProp);
    selector->SetRange(1, maxCount, maxCount);
}

void BagItemInfoDialog::OnUseClicked() {
    const PropType type = bagProp->Type();
    // These need a captain to be chosen first. With too few for one card, the click goes on to
    // Use(), which gives the refusal to present.
    if (type == PropType::UniversalCardShard && PropUse::MaxUses(*bagProp) > 0) {
        ShowPage("ShardCardSelectDialog", selector->Count());
        return;
    }
    const bool isUsed = Present(PropUse::Use(*bagProp, selector->Count()), header->CellPlace());
    // VIP cards close the dialog whatever Present() returns, since starting VIP yields no gains.
    if (isUsed || type == PropType::Vip || type == PropType::SVip) Close();
}

void BagItemInfoDialog::OnSaltClicked() {
    ShowPage("SaltCardShardDialog", bagProp);
}

/// Turns the shards of one S captain into plain S shards, one for one.
class SaltCardShardDialog : public PropDialog {
    void OnOpened() override {
        // Counts single shards, as Salvage() does, so the selector can reach everything held and
        // not just whole cards.
        const int held = ToInt(bagProp->Count());
        header->Show(bagProp);
        selector->SetRange(1, held, held);
        selector->SetUserCount(1);
    }

    HANDLER(OnUserClicked);

    Bound<CountSelector> selector{this, "selector"};
};
REGISTER_COMPONENT(SaltCardShardDialog);

void SaltCardShardDialog::OnUserClicked() {
    if (Present(PropUse::Salvage(*bagProp, selector->Count()), header->CellPlace())) Close();
}
