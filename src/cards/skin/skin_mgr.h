#pragma once

#include <memory>
#include <vector>

#include "shell/model_base.h"

class Card;

/// The skins that the player owns. A skin is a card row of its own; a card's default look has the
/// card's id and comes with the card.
class SkinMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey SkinAdded = "SkinAdded";  ///< int: the skin id
    };

    static constexpr int kPrice = 2000;  ///< In diamonds.

    /// The saved list must outlive the service.
    void Init(std::vector<int>& skins) { ownedSkins = &skins; }

    const std::vector<int>& OwnedSkins() const { return *ownedSkins; }
    bool IsSkinOwned(int id) const;
    /// Whether the card has a look besides its default one.
    bool HasUnlockedSkinForCardId(int id) const;
    /// The card puts a new skin on at once.
    void AddSkin(int id);
    /// False when it is owned already or the diamonds do not cover it.
    bool BuySkin(int id);
    /// A preview of the skin's card wearing it; null for an unknown skin.
    std::shared_ptr<Card> GetCardById(int skinId) const;

    /// The looks offered for a card: its default one, then its open skins.
    static std::vector<int> GetLookIds(int cardId);
    /// A preview of `card`, at its star and level, in one of its looks.
    static std::shared_ptr<Card> PreviewLook(const Card& card, int skinId);

private:
    bool IsListed(int id) const;

    std::vector<int>* ownedSkins = nullptr;
};
