/*
 * Runs one trade from offer to payout. The constructor turns the player's cards into two lists,
 * copies and star cards, and fixes their order, so callers can address an offer by index for as
 * long as the trade lives. Later calls change just the amounts and selections in those lists;
 * score and price are worked out from them on demand. Paying checks the cover once more, takes the
 * offer, then draws. After that the lists no longer match the collection, and a new trade has to
 * be built.
 */
#include "cards/exchange/card_exchange.h"

#include <cmath>

#include "base/random.h"
#include "cards/cards_mgr.h"
#include "cards/global.h"
#include "config/card_tables.h"
#include "islands/island_mgr.h"
#include "islands/task/task_event.h"
#include "islands/task/task_mgr.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/user.h"

namespace {

/// A linked card's level is not its own to give up.
bool HasStarsToGive(const Card& card) {
    // An S card's stars start at 5, so one with 5 has nothing to give and one with 6 qualifies.
    return card.GetQulity() == Quality::S && !card.IsLinked() &&
           card.GetStar() > Global::GetCardMinStarById(card.GetId());
}

}  // namespace

// Keeps a pointer to the row, so the row has to outlive the trade and its copies. With a quality
// score of 10 and a ratio of 1.5, a liked copy would be worth 15. One card can land in both lists.
CardExchange::CardExchange(const ExchangeCardCfg& row) : entry(&row) {
    for (const auto& card : Game::cardsMgr()->OwnedCards()) {
        const float ratio = IsLiked(*card) ? ConstDefine::ExchangeSameRatio : 1.f;
        const int score = ConstDefine::ExchangeCardScores[static_cast<int>(card->GetQulity())];
        if (card->Count() > 0) copies.push_back({card, ratio * static_cast<float>(score)});
        if (HasStarsToGive(*card)) stars.push_back({card});
    }
    // False sorts before true, hence the negation that puts liked cards first. `AutoSelect` walks
    // this order, so it decides which copies are spent first.
    std::ranges::stable_sort(copies, {}, [this](const CopyOffer& offer) {
        return std::pair(offer.card->GetQulity(), !IsLiked(*offer.card));
    });
    std::ranges::stable_sort(stars, std::greater{},
                             [](const StarOffer& offer) { return offer.card->GetStar(); });
}

// One matching mark is enough. A 0 in the entry asks for nothing and matches no card.
bool CardExchange::IsLiked(const Card& card) const {
    return (entry->contry != 0 && Contry(entry->contry) == card.GetContry()) ||
           (entry->type != 0 && ManagerType(entry->type) == card.GetManagerType());
}

int CardExchange::RequiredScore() const {
    return count * entry->requiredScore;
}

float CardExchange::Score() const {
    float score = 0;
    for (const CopyOffer& offer : copies) score += offer.scorePerCount * float(offer.count);
    for (const StarOffer& offer : stars) {
        if (!offer.isSelected) continue;
        score += offer.card->GetExchangeScore(Contry(entry->contry), ManagerType(entry->type));
    }
    return score;
}

// False means that the price is covered. When the last copy is already offered, the count stays
// put and the answer is still true.
bool CardExchange::AddCopy(size_t index) {
    if (IsCovered()) return false;
    CopyOffer& offer = copies[index];
    offer.count = std::min(offer.count + 1, offer.card->Count());
    return true;
}

void CardExchange::RemoveCopy(size_t index) {
    copies[index].count = std::max(copies[index].count - 1, 0);
}

// Taking stars back is allowed at any score; a new selection is what gets refused.
bool CardExchange::ToggleStars(size_t index) {
    bool& isSelected = stars[index].isSelected;
    if (!isSelected && IsCovered()) return false;
    isSelected = !isSelected;
    return true;
}

void CardExchange::AutoSelect() {
    for (StarOffer& offer : stars) offer.isSelected = false;
    float missing = static_cast<float>(RequiredScore());
    // Overwrites the old counts, so they need no reset. With 25 missing at 10 a copy, 3 copies are
    // needed; if there are 2, the 5 left over pass to the next card. Once nothing is missing, the
    // remaining offers get 0. Asking for a positive score also keeps zero out of the division.
    for (CopyOffer& offer : copies) {
        const bool isUseful = missing > 0 && offer.scorePerCount > 0;
        const int needed =
            isUseful ? static_cast<int>(std::ceil(missing / offer.scorePerCount)) : 0;
        offer.count = std::min(needed, offer.card->Count());
        missing -= offer.scorePerCount * static_cast<float>(offer.count);
    }
}

CardExchange::Result CardExchange::ExcuteExchangeCard() {
    CardsMgr& collection = *Game::cardsMgr();
    CardList pool = collection.GetAllCard(Quality(entry->quality), Contry(entry->contry),
                                          ManagerType(entry->type), false);
    // Tested before anything is taken, so a trade that fails here costs nothing and keeps its
    // offer.
    if (!IsCovered() || pool.empty()) return {};

    for (CopyOffer& offer : copies) {
        const int given = std::exchange(offer.count, 0);
        if (given > 0) collection.SubCardCount(offer.card->GetId(), given);
    }
    for (StarOffer& offer : stars) {
        if (!std::exchange(offer.isSelected, false)) continue;
        // The refund depends on the present level, so it has to come before the reset.
        Game::user->AddRum(offer.card->GetResetReturnedRum(offer.card->GetLevel()));
        offer.card->ResetLevel();
        offer.card->ResetStar();
        pool.push_back(offer.card);
    }

    Result result;
    for (int draw = 0; draw < count; ++draw) {
        const int id = pool[Random::Range(0, static_cast<int>(pool.size()))]->GetId();
        // Asked before the grant, while the answer still tells what the player had before this
        // draw.
        if (!collection.IsCardUnlocked(id)) result.newIds.push_back(id);
        collection.AddCard(id, 1);
        result.cardIds.push_back(id);
    }
    Game::islandMgr->taskManager->EmitTaskEvent(TaskEvent::CardExchange, count);
    Game::user->Save();
    return result;
}
