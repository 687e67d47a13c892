/*
 * Lets the player choose bag pieces and salvage them together. The choice is kept in `IsSelected`
 * on the bag entries themselves, which the cells, the payout and the quality dialog all share. A
 * tap flips one flag and recounts the payout, while the quality dialog sets many flags and calls
 * `SyncSelectState` to redraw the cells. `OnSaltClicked` then salvages whatever is flagged.
 */
#include "cards/equip/ui/salt_equip_dialog.h"

#include "cards/equip/equip.h"
#include "cards/equip/equip_workshop.h"
#include "cards/equip/ui/equip_item.h"
#include "cards/ui/card_look.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/tools.h"
#include "ui/ui.h"

/// A piece of the bag. A tap chooses it, or lets it go again.
class SaltEquipItem : public ScaleButton {
public:
    void SetBagProp(const std::shared_ptr<BagProp>& entry, std::function<void()> clickCb) {
        saltEquipItem->SetEquip(entry->GetEquip());
        chosenGo->SetActive(entry->IsSelected);
        // The flag is flipped before `clickCb` runs, so the payout it recounts already includes
        // this tap.
        onClick.Set(this, [this, entry, clickCb] {
            entry->IsSelected = !entry->IsSelected;
            chosenGo->SetActive(entry->IsSelected);
            clickCb();
        });
    }

private:
    Bound<EquipItem> saltEquipItem{this, "piece"};
    Bound<Node> chosenGo{this, "chosen"};
};
REGISTER_COMPONENT(SaltEquipItem);
REGISTER_COMPONENT(SaltEquipDialog);

void SaltEquipDialog::Refresh() {
    equipBagProps = Data<BagPropList>();
    // Weakest first, so that the likeliest pieces to give up head the list; equal ratings keep
    // their order.
    std::ranges::stable_sort(equipBagProps, {},
                             [](const auto& entry) { return entry->GetEquip()->GetEquipPower(); });
    // The flags lie on the entries and outlast this page, so a choice from an earlier visit must
    // be wiped.
    for (const auto& entry : equipBagProps) entry->IsSelected = false;
    expText->SetText(Tools::ToDisplayUnit(EquipWorkshop::Exp()));
    selectBtn->SetInteractableWithGray(!equipBagProps.empty());
    SyncSelectState();
    list->ScrollToStart();
}

BagPropList SaltEquipDialog::Selected() const {
    BagPropList selected;
    std::ranges::copy_if(equipBagProps, std::back_inserter(selected), &BagProp::IsSelected);
    return selected;
}

void SaltEquipDialog::SyncSelectState() {
    // Refilling makes each cell read its flag again, which is needed when flags change without a
    // tap. The list is not scrolled here; `Refresh` does that itself.
    list->Fill<SaltEquipItem>(equipBagProps, [this](auto& cell, const auto& entry, int index) {
        cell.GetNode()->SetName(fmt::format("piece{}", index));
        cell.SetBagProp(entry, [this] { UpdateSaltExp(); });
    });
    UpdateSaltExp();
}

void SaltEquipDialog::UpdateSaltExp() {
    // With nothing chosen the sum is 0, which blanks the text and greys the button. Two pieces
    // worth 20 and 35 offer 55.
    const double saltExpCount = EquipWorkshop::SalvageValue(Selected());
    payoutText->SetText(saltExpCount > 0 ? "+" + Tools::ToDisplayUnit(saltExpCount) : "");
    saltBtn->SetInteractableWithGray(saltExpCount > 0);
}

void SaltEquipDialog::OnSelectClicked() {
    // The list holds shared entries, so flags set in that dialog are the same ones that this page
    // reads.
    ShowPage("EquipAutoSelectDialog", equipBagProps);
}

void SaltEquipDialog::OnSaltClicked() {
    // `Selected` gathers from `equipBagProps`, so the list may be cleared only after the sale.
    const double paid = EquipWorkshop::Salvage(Selected());
    equipBagProps.clear();
    RewardFlyMgr::FlyReward(RewardData(PropType::EquipExp, paid), *GetNode());
    Close();
}

/// The pieces of one quality, with one switch for them all.
class EquipQuanlityItem : public Component {
public:
    void Init(int quanlity, const BagPropList& listed) {
        props = listed;
        std::erase_if(props,
                      [&](auto& entry) { return entry->GetEquip()->GetQuanlity() != quanlity; });
        SetActive(!props.empty());
        frameImg->SetSprite(CardLook::Frame(Quality(quanlity)));
        nameText->SetText(Localization::Get(fmt::format("equip_quanlity_{}", quanlity)));
        countText->SetText(fmt::format("x{}", props.size()));
        // One chosen piece is enough to turn the switch on. If 1 of 5 was tapped, it starts on,
        // and confirming it so chooses all 5.
        toggle->SetIsOn(std::ranges::any_of(props, &BagProp::IsSelected));
    }

    void UpdateSelectToItems() {
        // The switch overrules single taps: every piece of this quality takes its state.
        for (const auto& entry : props) entry->IsSelected = toggle->IsOn();
    }

private:
    Bound<Image> frameImg{this, "frame"};
    Bound<Text> nameText{this, "nameText"};
    Bound<Text> countText{this, "countText"};
    Bound<Toggle> toggle{this, "check"};
    BagPropList props;
};
REGISTER_COMPONENT(EquipQuanlityItem);

/// Chooses pieces to salvage by their quality. Its data is the salvage page's list.
class EquipAutoSelectDialog : public UIPage {
    void Refresh() override {
        // A row gets its quality from its place among the rows: the first found takes 1, the next
        // 2.
        for (int quality = 1; auto* row : GetNode()->GetAllInChildren<EquipQuanlityItem>()) {
            row->Init(quality++, Data<BagPropList>());
        }
    }
    HANDLER(OnConfirmClicked);
};
REGISTER_COMPONENT(EquipAutoSelectDialog);

void EquipAutoSelectDialog::OnConfirmClicked() {
    // The flags are written only here, so leaving without confirming keeps the earlier choice. A
    // row without pieces has nothing to write.
    for (auto* row : GetNode()->GetAllInChildren<EquipQuanlityItem>()) row->UpdateSelectToItems();
    Close();
    // The salvage page's cells and payout still show the old flags until this call.
    GetPage<SaltEquipDialog>()->SyncSelectState();
}
