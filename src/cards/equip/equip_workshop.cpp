/*
 * Carries out the player's dealings with equipment and holds no state of its own. Experience is a
 * record in the bag, read through `Exp` and changed through `AddExp`, so a payment is a negative
 * amount and a refund a positive one. `EquipBest` dresses each slot through `PutOn`, `UpgradeAll`
 * repeats `Upgrade`, and `Salvage` pays what `SalvageValue` reckons.
 */
#include "cards/equip/equip_workshop.h"

#include "cards/equip/equip.h"
#include "cards/global.h"
#include "islands/island_mgr.h"
#include "islands/task/task_event.h"
#include "islands/task/task_mgr.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/bag/bag_prop.h"
#include "shell/game.h"
#include "shell/user.h"

namespace EquipWorkshop {
namespace {

void AddExp(double amount) {
    Game::bagMgr->AddBagProp(PropType::EquipExp, amount, 0);
}

}  // namespace

double Exp() {
    return Game::bagMgr->GetSinglePropByType(PropType::EquipExp)->Count();
}

bool CanEdit(const Card& card) {
    return !card.IsViewInfo() && Game::IsNormalStage();
}

bool HasBetterInBag(const Card& card, EquipType slot) {
    if (!CanEdit(card)) return false;
    const auto worn = card.GetEquip(slot);
    return worn ? Game::bagMgr->HasBatterEquipForSlot(slot, card.GetManagerType(), *worn)
                : Game::bagMgr->HasEquipForSlot(slot, card.GetManagerType());
}

bool HasBetterInBag(const Card& card) {
    return std::ranges::any_of(kEquipSlots, [&](auto slot) { return HasBetterInBag(card, slot); });
}

void PutOn(Card& card, std::shared_ptr<BagProp> entry) {
    const auto piece = entry->GetEquip();
    const auto worn = card.GetEquip(piece->GetEquipType());
    Global::EquipUpWithLevelSwitch(card, *piece, worn.get());
    Game::user->MarkDataDirty();
}

void EquipBest(Card& card) {
    for (EquipType slot : kEquipSlots) {
        const auto worn = card.GetEquip(slot);
        // An empty slot sets the star to beat at 0.
        const int starToBeat = worn ? worn->GetStar() : 0;
        if (auto best =
                Game::bagMgr->GetBestEquipForSlot(slot, card.GetManagerType(), starToBeat)) {
            PutOn(card, std::move(best));
        }
    }
}

bool Upgrade(Equip& equip, int levels, double cost) {
    // Both limits are tested before anything is paid, so a refusal changes nothing. At level 8 of
    // 10, two levels pass and three do not. The cost is taken as given, so the caller must pass
    // the price of exactly `levels` levels.
    if (cost > Exp() || equip.GetLevel() + levels > equip.GetMaxLevel()) return false;
    AddExp(-cost);
    equip.AddLevel(levels);
    return true;
}

std::vector<EquipType> UpgradeAll(Card& card) {
    std::vector<EquipType> raised;
    for (const auto& equip : card.GetAllEquips()) {
        // Each piece pays at once, so the next is measured against what is left. With 100 held and
        // prices of 60, 50 and 30, the first and third rise and the second is passed over.
        if (Upgrade(*equip, 1, equip->GetUpgradeCost())) raised.push_back(equip->GetEquipType());
    }
    return raised;
}

double ResetLevel(Equip& equip) {
    // The refund is what the present levels cost, so it must be read before they are reset.
    const double refund = equip.GetResetLevelReturnedExp();
    equip.ResetLevel();
    AddExp(refund);
    return refund;
}

double SalvageValue(const Entries& entries) {
    double value = 0;
    for (const auto& entry : entries) {
        value += entry->GetEquip()->GetSalePrice() + entry->GetEquip()->GetResetLevelReturnedExp();
    }
    return value;
}

double Salvage(const Entries& entries) {
    // Reckoned first, while the pieces still lie in the bag; the experience is added once they are
    // gone.
    const double value = SalvageValue(entries);
    for (const auto& entry : entries) Game::bagMgr->RemoveBagProp(entry);
    AddExp(value);
    Game::islandMgr->taskManager->EmitTaskEvent(TaskEvent::SellEquip, int(entries.size()));
    return value;
}

}  // namespace EquipWorkshop
