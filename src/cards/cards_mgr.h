#pragma once

#include <functional>
#include <memory>

#include "base/ordered_map.h"
#include "cards/card.h"

/// A collection of cards: those owned and, in the main game, a locked preview of every other one.
/// It repeats its owned cards' changes as events that carry the card's id.
class CardsMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey OwnedCardChanged = "OwnedCardChanged";  ///< int: cards owned
        static constexpr EventKey CardCountChanged = "CardCountChanged";
        static constexpr EventKey NewCardUnlocked = "NewCardUnlocked";    ///< int: card id
        static constexpr EventKey CardLevelChanged = "CardLevelChanged";  ///< int: card id
        static constexpr EventKey CardStarChanged = "CardStarChanged";    ///< int: card id
        static constexpr EventKey CardEquipChanged = "CardEquipChanged";  ///< int: card id
    };
    using Filter = std::function<bool(const Card&)>;

    /// Binds the saved list, which must outlive the collection; new cards are appended to it.
    void Init(CardVoList& list, bool isMainLand);
    bool IsMainLand() const { return isMainLand; }

    /// The owned card, else its locked preview, else null.
    std::shared_ptr<Card> GetCardById(int id) const;
    CardList OwnedCards() const;
    CardList LockedCards() const;
    bool IsCardUnlocked(int id) const;
    /// Asked right after one copy was added: whether that copy unlocked the card.
    bool IsNewCard(int id) const;
    int GetOwnedCount() const;
    int GetAllCount() const;
    int GetOwnedCountFilter(const Filter& filter) const;
    CardList GetOwnedCards(const Filter& filter) const;
    /// Owned cards first, then locked ones. `None` matches anything.
    CardList GetAllCard(Quality quanlity, Contry contry, ManagerType managerType,
                        bool isOnlyOwned) const;
    /// How many owned cards could go up a level now.
    int GetRedpointCount() const;
    /// A preview of the card at its highest star and level.
    std::shared_ptr<Card> GetFullLevelCardById(int cardId) const;

    /// The first copy unlocks the card, the rest are spares. Always false: ask `IsNewCard`.
    bool AddCard(int id, int count);
    void SubCardCount(int id, int count);
    /// For developers: takes an owned card back as if it had never been drawn. Its levels' rum is
    /// returned, its avatars and the default ones are taken away, and the teams lose the enemies
    /// that test battles leave in them.
    void ReturnCard(int id);

    /// Tells the analytics service which cards and how many spare copies the player has.
    static void ReportCollection();

private:
    void UnlockCard(const std::shared_ptr<Card>& card, int count);
    void ReportUnlock(int id) const;
    void InitCardEvents(Card& card);
    void RemoveCardEvents(Card& card);
    void OnCardLevelChanged(ModelBase& sender, const IEventParam*);
    void OnCardStarChanged(ModelBase& sender, const IEventParam*);
    void OnCardEquipChanged(ModelBase& sender, const IEventParam*);

    OrderedMap<int, std::shared_ptr<Card>> ownedCards;
    OrderedMap<int, std::shared_ptr<Card>> lockedCards;
    bool isMainLand = false;
    CardVoList* ownerCardVos = nullptr;
};
