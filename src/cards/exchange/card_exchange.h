#pragma once

#include <vector>

#include "cards/card.h"

struct ExchangeCardCfg;

/// One trade at the card exchange, being put together. Spare copies, or the stars of S cards, are
/// given up for score; enough score buys cards drawn among those that match the chosen entry.
class CardExchange {
public:
    struct CopyOffer {
        std::shared_ptr<Card> card;
        float scorePerCount = 0;
        int count = 0;
    };
    struct StarOffer {
        std::shared_ptr<Card> card;
        bool isSelected = false;
    };
    struct Result {
        std::vector<int> cardIds;
        std::vector<int> newIds;  ///< Those that the player did not own before.
    };

    /// Starts with nothing offered and one card wanted.
    explicit CardExchange(const ExchangeCardCfg& entry);

    const ExchangeCardCfg& Entry() const { return *entry; }
    /// Every card with spare copies: the cheapest first, and within a quality those the entry
    /// likes.
    const std::vector<CopyOffer>& Copies() const { return copies; }
    const std::vector<StarOffer>& Stars() const { return stars; }

    int Count() const { return count; }
    void SetCount(int wanted) { count = std::max(wanted, 1); }
    float Score() const;
    int RequiredScore() const;
    bool IsCovered() const { return Score() >= static_cast<float>(RequiredScore()); }

    // Excess score is lost, so these two refuse to offer more once the price is covered.
    bool AddCopy(size_t index);
    bool ToggleStars(size_t index);
    void RemoveCopy(size_t index);
    /// Starts afresh and offers copies, in their order, until the price is covered.
    void AutoSelect();

    /// Pays, draws and grants in one go. Empty when the price is not covered. The trade is spent.
    Result ExcuteExchangeCard();

private:
    bool IsLiked(const Card& card) const;

    const ExchangeCardCfg* entry;
    int count = 1;
    std::vector<CopyOffer> copies;
    std::vector<StarOffer> stars;
};
