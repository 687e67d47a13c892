/*
 * Keeps the list of bought or granted skins and answers ownership questions about it. The list
 * itself belongs to the caller of Init, which must run before the other members that read it. Skin
 * rows link each skin to its card; adding a skin records it, tells listeners, dresses the card and
 * saves.
 */
#include "cards/skin/skin_mgr.h"

#include "base/log.h"
#include "cards/cards_mgr.h"
#include "config/card_tables.h"
#include "shell/game.h"
#include "shell/user.h"

namespace {

/// Skins belong to the player's own cards, also while an event's cards are in play.
std::shared_ptr<Card> WearerOf(int skinId) {
    const CardSkinCfg* row = CardSkinCfgMgr::Instance().GetDataByID(skinId);
    auto card = row ? Game::cardsMgr_->GetCardById(row->cardId) : nullptr;
    if (!card) Log::Error("No card wears the skin {}", skinId);
    return card;
}

}  // namespace

bool SkinMgr::IsListed(int id) const {
    return std::ranges::count(*ownedSkins, id) > 0;
}

bool SkinMgr::IsSkinOwned(int id) const {
    // A default look is never looked up as a skin row here: its id is the card's id, so the card's
    // unlocking decides.
    return IsListed(id) || Game::cardsMgr_->IsCardUnlocked(id);
}

bool SkinMgr::HasUnlockedSkinForCardId(int id) const {
    return std::ranges::any_of(CardSkinCfgMgr::Instance().Dict(), [&](const CardSkinCfg& row) {
        return row.cardId == id && IsListed(row.ID);
    });
}

void SkinMgr::AddSkin(int id) {
    if (IsListed(id)) return;
    const auto card = WearerOf(id);
    if (!card) return;
    // Listed before the event goes out, so that listeners already find the skin owned.
    ownedSkins->push_back(id);
    Emit(Event::SkinAdded, id);
    card->SetSkinId(id);
    Game::user->Save();
}

bool SkinMgr::BuySkin(int id) {
    if (IsSkinOwned(id) || !Game::user->IsDiamondEnough(kPrice)) return false;
    Game::user->AddDiamond(-kPrice, "CardSkinBuy");
    AddSkin(id);
    return true;
}

std::shared_ptr<Card> SkinMgr::GetCardById(int skinId) const {
    const auto card = WearerOf(skinId);
    return card ? PreviewLook(*card, skinId) : nullptr;
}

std::vector<int> SkinMgr::GetLookIds(int cardId) {
    std::vector<int> ids{cardId};
    for (const CardSkinCfg& row : CardSkinCfgMgr::Instance().Dict()) {
        // Card 7 with an open skin 71 and a closed skin 72 gives 7, 71.
        if (row.cardId == cardId && row.isOpen) ids.push_back(row.ID);
    }
    return ids;
}

std::shared_ptr<Card> SkinMgr::PreviewLook(const Card& card, int skinId) {
    const auto vo = CardVo::Make(card.GetId(), card.GetStar(), card.GetLevel());
    vo->skinId = skinId;
    return std::make_shared<Card>(vo, card.IsUnlocked());
}
