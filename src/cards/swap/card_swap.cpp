/*
 * Checks that a swap can be paid, takes the payment, and then exchanges the shards and the
 * progress of the two cards. WithDiamonds and WithTicket differ in their check and price and share
 * SwapCards for the exchange. The user is saved at the end of it, so one save covers payment,
 * shards and cards.
 */
#include "cards/swap/card_swap.h"

#include "cards/cards_mgr.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/bag/bag_prop.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"

namespace CardSwap {
namespace {

void SwapCards(Card& left, Card& right) {
    // Both counts are read before either is changed. With 30 shards on the left and 50 on the
    // right this is 20: the left ends at 50 and the right at 30.
    const double shardsMoved = ShardCount(right.GetId()) - ShardCount(left.GetId());
    Game::bagMgr->AddBagProp(PropType::CardShard, shardsMoved, left.GetId());
    Game::bagMgr->AddBagProp(PropType::CardShard, -shardsMoved, right.GetId());
    left.SwapCard(right);
    Game::user->Save();
}

}  // namespace

CardList Candidates(const Card* taken) {
    CardList cards = Game::cardsMgr()->GetOwnedCards(
        [&](const Card& card) { return card.GetQulity() == Quality::S && &card != taken; });
    std::ranges::stable_sort(cards, std::greater{}, [](const auto& card) {
        return std::tuple(card->GetStar(), card->GetLevel(), card->GetId());
    });
    return cards;
}

double ShardCount(int cardId) {
    return Game::bagMgr->GetMultiplePropByTypeParam(PropType::CardShard, cardId)->Count();
}

double TicketCount() {
    return Game::bagMgr->GetSinglePropByType(PropType::FakeId)->Count();
}

int64_t CooldownSeconds() {
    return Game::user->LastSwapTime() + ConstDefine::CardSwapCD - Tools::GetSystemTimeInSeconds();
}

bool WithDiamonds(Card& left, Card& right) {
    if (CooldownSeconds() > 0 || !Game::user->IsDiamondEnough(ConstDefine::CardSwapCost))
        return false;
    // The cooldown starts anew here; a ticket leaves it alone.
    Game::user->SetLastSwapTime(Tools::GetSystemTimeInSeconds());
    Game::user->AddDiamond(-ConstDefine::CardSwapCost, "cardswap");
    SwapCards(left, right);
    return true;
}

bool WithTicket(Card& left, Card& right) {
    if (TicketCount() < 1) return false;
    Game::bagMgr->AddBagProp(PropType::FakeId, -1, 0);
    SwapCards(left, right);
    return true;
}

}  // namespace CardSwap
