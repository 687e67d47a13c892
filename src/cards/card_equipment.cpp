// Card: putting equipment on and taking it off.
#include "cards/card.h"
#include "cards/equip/equip.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/bag/bag_prop.h"
#include "shell/game.h"

namespace {

bool IsSlot(EquipType type) {
    // Slots are numbered 1 to 4, so a range test is enough and None (0) fails it.
    return type >= EquipType::Weapon && type <= EquipType::Necklace;
}
size_t IndexOf(EquipType slot) {
    // Weapon (1) becomes index 0 and Necklace (4) index 3. None would wrap round to a huge index,
    // so a slot must have passed IsSlot or GetEquip before it gets here.
    return static_cast<size_t>(slot) - 1;
}

}  // namespace

std::shared_ptr<Equip> Card::GetEquip(EquipType slot) const {
    return IsSlot(slot) ? equips[IndexOf(slot)] : nullptr;
}

EquipList Card::GetAllEquips() const {
    EquipList worn;
    for (const auto& equip : equips) {
        if (equip) worn.push_back(equip);
    }
    return worn;
}

void Card::EquipUp(EquipType slot, const std::shared_ptr<BagProp>& equipProp,
                   bool isOnConstructer) {
    if (IsSlot(slot)) {
        // The old piece must be unsubscribed before its place is overwritten, or its level changes
        // would still reach this card.
        Vacate(slot);
        data->Slot(slot) = equipProp->Vo();
        auto& equip = equips[IndexOf(slot)] = std::make_shared<Equip>(*equipProp, this);
        equip->On(Equip::Event::LevelChange, this, &Card::OnEquipLevelChanged);
    }
    if (!isOnConstructer) AnnounceEquipChange();
}

std::shared_ptr<BagProp> Card::EquipDown(EquipType slot) {
    std::shared_ptr<BagProp> takenOff;
    if (GetEquip(slot)) {
        // The prop is built from the record before Vacate clears that record.
        takenOff = std::make_shared<BagProp>(data->Slot(slot));
        Vacate(slot);
    }
    AnnounceEquipChange();
    return takenOff;
}

void Card::Vacate(EquipType slot) {
    if (const auto worn = std::exchange(equips[IndexOf(slot)], nullptr)) {
        worn->Off(Equip::Event::LevelChange, this, &Card::OnEquipLevelChanged);
    }
    data->Slot(slot) = nullptr;
}

void Card::ReturnEquipToBag(EquipType slot) {
    // This copy keeps the piece alive after Vacate, so its level and id can still be read.
    const auto worn = GetEquip(slot);
    if (!worn) return;
    // Off first: adding to the bag may save, and the piece must not be saved twice.
    Vacate(slot);
    Game::bagMgr->AddBagProp(PropType::Equip, worn->GetLevel(), worn->GetId());
    AnnounceEquipChange();
}

void Card::RemoveAllEquips() {
    for (EquipType slot : kEquipSlots) ReturnEquipToBag(slot);
}

void Card::OnEquipLevelChanged() {
    AnnounceEquipChange();
}

void Card::AnnounceEquipChange() {
    // The cached power is renewed before the events, so listeners that read it find the new value.
    UpdateBattlePower();
    Emit(Event::EquipChanged);
    Emit(Event::PowerChange, GetPower());
    CheckAndSendToServer();
}
