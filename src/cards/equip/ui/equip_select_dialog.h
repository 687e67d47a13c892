#pragma once

#include "cards/ui/card_dialog.h"

class EquipItem;
class EquipSelectItem;

/// Shows what a card wears in one slot, and the pieces in the bag that would fit there.
class EquipSelectDialog : public CardDialog {
public:
    static void Show(std::shared_ptr<Card> card, EquipType slot);

    static inline EquipType equipType = EquipType::Weapon;

private:
    void OnOpened() override;
    void UpdateInfo();
    void OnEquipClicked(const std::shared_ptr<BagProp>& entry);
    HANDLER(OnUnEquipClicked);

    Bound<EquipSelectItem> wornRow{this, "wornRow"};
    Bound<Node> emptyRow{this, "emptyRow"};
    Bound<EquipItem> emptySlot{this, "emptySlot"};
    Bound<RecyclingList> list{this, "list"};
};
