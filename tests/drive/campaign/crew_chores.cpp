/*
 * Spends what the player holds on captains: levels, stars, combinations, equipment, card exchange
 * and talents. Each CrewChores method first checks that its feature is unlocked, then acts and
 * tells whether it got anything done. Favourites() ties them together: levels, stars, equipment
 * and talents go to the captains it picks, and it is worked out afresh on each call, so a change
 * in stars or levels can change the crew. RaiseLevels buys until it is refused, while RaiseStar,
 * RaiseCombination and RollTalents stop after one success.
 */
#include "cards/cards_mgr.h"
#include "cards/combination/card_combination.h"
#include "cards/combination/card_combination_mgr.h"
#include "cards/equip/equip.h"
#include "cards/equip/equip_workshop.h"
#include "cards/exchange/card_exchange.h"
#include "cards/reset/level_reset.h"
#include "cards/star/star_up_plan.h"
#include "cards/talent/card_talent_data.h"
#include "cards/talent/card_talent_group_data.h"
#include "cards/talent/card_talent_mgr.h"
#include "cards/talent/talent_coins.h"
#include "config/card_tables.h"
#include "drive/campaign/chores.h"
#include "islands/island_mgr.h"
#include "islands/task/task_event.h"
#include "shell/const_define.h"
#include "shell/func_type.h"
#include "shell/game.h"
#include "shell/user.h"

namespace {

// A size to fill up to, not a cap: Favourites() first takes one captain for each manager type,
// however many types there are.
constexpr size_t kCrewSize = 5;
/// Spare copies of each B captain that are kept for stars and not exchanged.
constexpr int kCopiesKept = 3;

// Compares pointers, so both lists must hold the same Card objects; an equal copy would not be
// found.
bool Contains(const CardList& cards, const std::shared_ptr<Card>& card) {
    return std::ranges::find(cards, card) != cards.end();
}

/// A captain who has dropped out of the favourites hands back rum and equipment.
bool ResetFormerFavourite(const CardList& favourites) {
    constexpr int kLevelsWorthAReset = 20;
    for (const auto& card : Game::cardsMgr()->OwnedCards()) {
        if (card->GetLevel() > kLevelsWorthAReset && !Contains(favourites, card) &&
            LevelReset::IsOffered(*card) && Game::user->AdCounter() >= LevelReset::Price()) {
            // The first captain who qualifies settles the call, so at most one reset is bought
            // even if several have dropped out.
            return LevelReset::Buy(*card);
        }
    }
    return false;
}

// Fills the open slots one by one and commits only when each has a payer. Any early return leaves
// the plan uncommitted.
bool TryStarUp(const std::shared_ptr<Card>& card, const CardList& favourites) {
    if (card->GetStar() >= card->GetMaxStar()) return false;
    StarUpPlan plan(card);
    for (int slot = StarCost::kOwnSlot + 1; slot < StarCost::kSlotCount; ++slot) {
        if (plan.IsFilled(slot)) continue;
        // An open slot needs another captain's copies, and those are spent on favourites only.
        // Anyone else rises just when the plan has no open slot.
        if (!Contains(favourites, card)) return false;
        CardList payers = plan.Candidates(slot);
        // Favourites never pay for each other, or one star would cost another favourite its own
        // copies.
        std::erase_if(payers, [&](const auto& payer) {
            return Contains(favourites, payer) || !plan.HasEnoughFor(slot, *payer);
        });
        if (payers.empty()) return false;
        // Takes the payer with the most copies left after what earlier slots of this plan have
        // claimed. One with 9 copies and 6 claimed counts as 3 and loses to one with 5 unclaimed.
        plan.Toggle(slot, std::ranges::max(payers, {}, [&](const auto& payer) {
                        return payer->Count() - plan.GetUsedCount(payer->GetId());
                    }));
    }
    return plan.Commit();
}

}  // namespace

// Ranks by quality, then star, then level, best first. The first pass takes the best captain of
// each manager type, and the second fills up to kCrewSize from the rest. With three types among
// the owned cards that gives three specialists and the next two best, so the result as a whole is
// not in rank order.
CardList CrewChores::Favourites() {
    CardList ranked = Game::cardsMgr()->OwnedCards();
    std::ranges::stable_sort(ranked, std::greater(), [](const auto& card) {
        return std::tuple(card->GetQulity(), card->GetStar(), card->GetLevel());
    });
    CardList favourites;
    for (const auto& card : ranked) {
        if (!std::ranges::count(favourites, card->GetManagerType(), &Card::GetManagerType)) {
            favourites.push_back(card);
        }
    }
    for (const auto& card : ranked) {
        if (favourites.size() < kCrewSize && !Contains(favourites, card))
            favourites.push_back(card);
    }
    return favourites;
}

bool CrewChores::RaiseLevels() {
    if (!HasReached(ConstDefine::UnLockCard, ConstDefine::UnLockCardTaskLimit)) return false;
    CardList pupils = Favourites();
    bool raised = ResetFormerFavourite(pupils);
    // The step of the loop runs only after a level was bought, so raised turns true on a real
    // purchase. Until then it holds what the reset returned.
    for (;; raised = true) {
        std::erase_if(pupils,
                      [](const auto& card) { return card->GetLevel() >= card->GetMaxLevel(); });
        if (pupils.empty()) return raised;
        // Always the cheapest next level. If even that one is refused, the dearer ones are not
        // tried.
        const auto lowest = std::ranges::min(pupils, {}, &Card::GetUpgradeCost);
        if (!lowest->BuyLevels(1)) return raised;
    }
}

bool CrewChores::RaiseStar() {
    CardList favourites = Favourites();
    // Fewest stars first, so the captain furthest behind gets the first try.
    std::ranges::stable_sort(favourites, {}, &Card::GetStar);
    CardList queue = favourites;
    // Other S captains take their own copies, which could serve nobody else.
    std::ranges::copy(Game::cardsMgr()->GetOwnedCards([](const Card& card) {
        return card.GetQulity() == Quality::S && card.Count() > 0;
    }),
                      std::back_inserter(queue));
    // Stops at the first star gained. The favourites are passed apart from the queue because they
    // are the ones shielded from paying, while the queue also holds captains who are not
    // favourites.
    return std::ranges::any_of(queue,
                               [&](const auto& card) { return TryStarUp(card, favourites); });
}

bool CrewChores::RaiseCombination() {
    // The captain's room opens before its combinations do; a player cannot reach them sooner.
    if (!HasReached(CaptainRoomFuncUnLockLevel::CardLinks)) return false;
    for (const auto& combination : Game::cardCombinationMgr->CardCombinations()) {
        // The first combination that can be raised decides the result, and later ones wait for
        // another call.
        if (combination->CanActive()) return combination->Raise(combination->GetNextLevel());
    }
    return false;
}

bool CrewChores::Equip() {
    if (!HasReached(ConstDefine::UnlockEquipStage)) return false;
    CardList favourites = Favourites();
    // The worst equipped favourite comes first, both for the bag and for the upgrades below.
    std::ranges::stable_sort(favourites, {}, &Card::GetEquipPower);
    for (const auto& card : favourites) {
        if (!EquipWorkshop::HasBetterInBag(*card)) continue;
        EquipWorkshop::EquipBest(*card);
        return true;
    }
    // Reached only when no favourite has anything better in the bag, so upgrades go into pieces
    // that are staying on.
    return std::ranges::any_of(
        favourites, [](const auto& card) { return !EquipWorkshop::UpgradeAll(*card).empty(); });
}

bool CrewChores::Exchange() {
    if (!HasReached(ConstDefine::UnlockExchangeStage)) return false;
    CardExchange trade(ExchangeCardCfgMgr::Instance().Dict().front());
    const bool isAskedFor = !OpenTasks(Errand::Exchange).empty();
    for (size_t offer = 0; offer < trade.Copies().size(); ++offer) {
        const Card& card = *trade.Copies()[offer].card;
        const bool isSpared = card.GetQulity() == Quality::B && !isAskedFor;
        // Ends the whole loop and not just this card: whatever Copies() lists after the first card
        // above B is not offered either.
        if (card.GetQulity() > Quality::B) break;
        // With 5 copies of a B captain, 2 are offered, or all 5 while a task asks for an exchange.
        // With 2 copies the count starts at -1 and nothing is offered. Qualities below B keep no
        // spares.
        for (int spare = card.Count() - (isSpared ? kCopiesKept : 0); spare > 0; --spare) {
            trade.AddCopy(offer);
        }
    }
    return !trade.ExcuteExchangeCard().cardIds.empty();
}

// Buys one roll for one captain, then puts it in a free slot, swaps it for a weaker talent or
// gives it back. A roll given back still returns true, because something was bought.
bool CrewChores::RollTalents() {
    if (!HasReached(ConstDefine::UnlockTalentStage) || !TalentCoins::CoverRolls(1)) return false;
    // The income group in use, and the battle group that the fights take.
    constexpr int kIncomeGroup = 0;
    constexpr int kBattleGroup = CardTalentMgr::kFirstBattleGroup;
    // Quality decides, and the base value only breaks ties between equal qualities.
    const auto worth = [](const auto& talent) {
        return std::pair(talent->GetQuality(), talent->GetBaseValue());
    };
    const auto members = [](CardTalentMgr& talents, int group) {
        return talents.GetCardTalentGroupData(group)->CardTalentDatas();
    };
    const auto isFull = [&](CardTalentMgr& talents, int group) {
        return std::ssize(members(talents, group)) >= talents.GetTalentSlotUnlockedCount();
    };

    // Free slots first; then the favourites take turns at finding better talents.
    CardList crew = Favourites();
    std::erase_if(crew, [](const auto& card) {
        return card->GetTalentMgr()->GetBagCapacity() >= card->GetTalentMgr()->GetMaxBagCapacity();
    });
    if (crew.empty()) return false;
    // Lives on between calls and moves only when no captain has a free slot. The remainder keeps
    // the index in range when the crew shrinks: turn 7 with 5 captains picks index 2.
    static size_t turn = 0;
    const auto roomy = std::ranges::find_if(crew, [&](const auto& card) {
        return !isFull(*card->GetTalentMgr(), kIncomeGroup) ||
               !isFull(*card->GetTalentMgr(), kBattleGroup);
    });
    CardTalentMgr& talents =
        *(roomy != crew.end() ? *roomy : crew[turn++ % crew.size()])->GetTalentMgr();

    const TalentList rolls = talents.BuyRolls(1);
    if (rolls.empty()) return false;
    // The roll's own type picks the group. It may be full even though the captain was chosen for
    // room in the other one.
    const int group = rolls.front()->IsBattleType() ? kBattleGroup : kIncomeGroup;
    // A copy, since members returns by value; the captain's group stays as it is until
    // SetCardTalentGroupData below.
    TalentList kept = members(talents, group);
    std::shared_ptr<CardTalentData> weakest;
    if (isFull(talents, group)) {
        const auto found = std::ranges::min_element(kept, {}, worth);
        // An equal roll goes back too, as a swap would gain nothing. A group with no unlocked
        // slots counts as full while empty, which is the case where found is the end.
        if (found == kept.end() || worth(*found) >= worth(rolls.front())) {
            CardTalentMgr::GiveBack(rolls);
            return true;
        }
        // Taken before the erase, which makes found invalid.
        weakest = *found;
        kept.erase(found);
    }
    talents.AddNewCardTalentData(rolls.front()->GetDataVo());
    // Counts on the talent just added being the last in the captain's list, so nothing may be
    // added between these two lines.
    kept.push_back(talents.GetCardTalentDatas().back());
    talents.SetCardTalentGroupData(group, group, std::move(kept), true);
    // Last, when the new group without this talent is already set.
    if (weakest) talents.Discard({weakest});
    return true;
}
