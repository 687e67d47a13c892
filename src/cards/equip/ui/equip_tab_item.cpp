/*
 * Shows a card's four slots with their totals and runs the buttons that act on all of them.
 * `ShowCard` listens to the card's equipment and to the experience held, and both events lead to
 * `UpdateInfo`, so the button handlers do not redraw by themselves. Disabling the component drops
 * both subscriptions, and `ShowCard` must be called to set them up again.
 */
#include "cards/equip/ui/equip_tab_item.h"

#include "cards/equip/equip.h"
#include "cards/equip/equip_workshop.h"
#include "cards/equip/ui/equip_item.h"
#include "cards/ui/card_prop_item_animation.h"
#include "rewards/bag/bag_mgr.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "ui/ui.h"

REGISTER_COMPONENT(EquipTabItem);

void EquipTabItem::ShowCard(std::shared_ptr<Card> shown) {
    card = std::move(shown);
    // Without this, changes to the card shown before would go on redrawing this one.
    events.Clear();
    events.On(*card, Card::Event::EquipChanged, this, &EquipTabItem::UpdateInfo);
    events.On(*Game::bagMgr->GetSinglePropByType(PropType::EquipExp), BagProp::Event::CountChange,
              this, &EquipTabItem::UpdateInfo);
    UpdateInfo();
}

void EquipTabItem::UpdateInfo() {
    for (EquipType slot : kEquipSlots) {
        auto& item = *SlotNode(slot).GetInChildren<EquipItem>();
        item.SetEquipType(slot);
        item.SetEquip(card->GetEquip(slot), card);
    }
    const double exp = EquipWorkshop::Exp();
    const EquipList worn = card->GetAllEquips();
    double totalCost = 0;
    bool isOneCovered = false;
    for (const auto& equip : worn) {
        // The price shown is one level for every worn piece, but the button needs only one of them
        // to be affordable. With prices of 60 and 50 and 55 held, it shows 110 and stays active,
        // and `UpgradeAll` raises the second piece.
        totalCost += equip->GetUpgradeCost();
        isOneCovered |= equip->GetUpgradeCost() <= exp;
    }

    ratingText->SetText(Tools::ToDisplayUnit(card->GetEquipPower()));
    expGo->SetActive(EquipWorkshop::CanEdit(*card));
    expText->SetText(Tools::ToDisplayUnit(exp));
    equipBtnGroup->SetActive(EquipWorkshop::CanEdit(*card));
    costText->SetText(Tools::ToDisplayUnit(totalCost));
    upgradeBtn->SetInteractableWithGray(isOneCovered);
    unEquipBtn->SetInteractableWithGray(!worn.empty());
    equipBtn->SetInteractableWithGray(EquipWorkshop::HasBetterInBag(*card));
}

void EquipTabItem::OnUpgradeClicked() {
    // Read before the upgrade, because listeners are told the gain and not the new totals.
    const double oldPower = card->GetPower();
    const double oldHp = card->GetHp();
    // Only the slots that really rose are answered, so a piece that was too dear shows no "1".
    for (EquipType slot : EquipWorkshop::UpgradeAll(*card)) {
        SlotNode(slot).Get<CardPropItemAnimation>()->ShowAddAmount("1");
    }
    onUpgraded.Emit(card->GetPower() - oldPower, card->GetHp() - oldHp);
}

void EquipTabItem::OnEquipClicked() {
    EquipWorkshop::EquipBest(*card);
}
void EquipTabItem::OnUnEquipClicked() {
    card->RemoveAllEquips();
}
void EquipTabItem::OnAddExpClicked() {
    UIPage::ShowPage("EquipGetDialog");
}
