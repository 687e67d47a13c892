/*
 * Claims the free parts of two packs, first making the choices a player would have to make. Both
 * methods return false when nothing free is waiting.
 */
#include "cards/card_order.h"
#include "cards/cards_mgr.h"
#include "drive/campaign/chores.h"
#include "shell/game.h"
#include "shop/packs/pack_diy_mgr.h"
#include "shop/packs/pack_grow_up_mgr.h"

bool PackChores::ClaimFreeDiyCell() {
    PackDiyMgr& diy = *Game::packDiyMgr;
    if (!diy.IsCanClaimFreeReward()) return false;
    for (const auto& cell : diy.GetDatas()) {
        if (!cell->IsFree() || !cell->IsCanBuy()) continue;
        // The first reward of each slot's first list, as a player who does not weigh them takes.
        for (int slot = 0; slot < std::ssize(cell->GetRewardInfo()); ++slot) {
            // A slot that already has a reward keeps it.
            if (cell->GetRewardData(slot)) continue;
            const auto lists = cell->GetChooseRewards(slot);
            if (!lists[0].empty()) cell->ChooseReward(slot, lists[0].front());
        }
        // Comes after the slots are filled, so that the claim finds the choices made.
        cell->ClaimFree();
    }
    return true;
}

bool PackChores::ClaimFreeGrowUpPack() {
    PackGrowUpMgr& growUp = *Game::packGrowUpMgr;
    // The captain is chosen before the check for a free reward, so a choice can be made even in a
    // call that returns false.
    if (growUp.IsCanChooseCard()) {
        CardList captains = Game::cardsMgr()->GetOwnedCards(
            [](const Card& card) { return int(card.GetQulity()) == PackGrowUpMgr::kCardQuality; });
        SortByPower(captains);
        growUp.ChooseCard(captains.front()->GetId());
    }
    if (!growUp.IsCanClaimFreeReward()) return false;
    for (const auto& pack : growUp.GetDatas()) growUp.ClaimFree(*pack);
    return true;
}
