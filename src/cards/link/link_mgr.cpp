/*
 * Links two cards so that they share the higher level, and undoes it for diamonds. While a link
 * lasts, `cardLevels` keeps the level that each card had on its own; its entries mark a card as
 * linked, set the base of the refund and restore the levels at the end. Linking therefore stores
 * them before it touches the cards, and a paid unlink reads them before they are removed.
 */
#include "cards/link/link_mgr.h"

#include "cards/card.h"
#include "cards/global.h"
#include "config/card_tables.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/user.h"

namespace {

/// The bonus comes from this one curve, whichever curve the partner itself grows on.
const CardStarCfg* BonusRow(int star) {
    constexpr int kBonusStarGroup = 1;
    return Global::GetCardStarCfg(kBonusStarGroup, star, static_cast<int>(Quality::S));
}

}  // namespace

bool LinkMgr::IsCardLinked(int id) const {
    return dataVo->cardLevels.ContainsKey(id);
}

int LinkMgr::GetCardUnLinkedLevel(int id) const {
    return dataVo->cardLevels.Get(id);
}

bool LinkMgr::HasLinkBonus(int star) {
    return BonusRow(star) != nullptr;
}

double LinkMgr::GetLinkStarProduceMul(int star) {
    const CardStarCfg* row = BonusRow(star);
    // Without a bonus row the multiplier is a neutral 1.
    return row ? row->ConnectedProduce : 1;
}

double LinkMgr::GetLinkStarBattleMul(int star) {
    const CardStarCfg* row = BonusRow(star);
    return row ? row->ConnectedPower : 1;
}

std::vector<SkillLevelUpInfo> LinkMgr::LinkCard(Card& card1, Card& card2) {
    // Levels of 40 and 25 give both cards 40. Level and limit are worked out up front, because the
    // first `LinkCard` call already changes a card.
    const int level = std::max(card1.GetLevel(), card2.GetLevel());
    const int maxLevel = std::max(card1.GetMaxLevel(), card2.GetMaxLevel());
    // Taken before the link, so that `Risen` can tell at the end which skills the weaker card
    // gained.
    const SkillLevels lowerSkills(card2.GetLevel() < card1.GetLevel() ? card2 : card1);

    for (const Card* card : {&card1, &card2}) dataVo->cardLevels[card->GetId()] = card->GetLevel();
    card1.LinkCard(card2.GetId(), level, maxLevel, card2.GetStar());
    card2.LinkCard(card1.GetId(), level, maxLevel, card1.GetStar());
    // A linked pair keeps one place in the team at most: the second card gives up its own.
    Game::user->TryRemoveCardFromTeam(card2.GetId());
    Game::user->Save();
    Emit(Event::CardLinked);
    return lowerSkills.Risen();
}

int LinkMgr::GetUnLinkCost() const {
    // The first unlink is free.
    return UnLinkedCount() == 0 ? 0 : ConstDefine::UnLinkCost;
}

double LinkMgr::GetUnLinkRefund(const Card& card1, const Card& card2) const {
    const int firstSharedLevel =
        std::max(GetCardUnLinkedLevel(card1.GetId()), GetCardUnLinkedLevel(card2.GetId()));
    // Covers the levels gained while linked, counted once for the pair: own levels of 40 and 25
    // with a shared 50 count from 40.
    return card2.GetResetReturnedRum(card2.GetLevel(), firstSharedLevel);
}

void LinkMgr::UnLinkCard(Card& card1, Card& card2) {
    for (Card* card : {&card1, &card2}) {
        const int id = card->GetId();
        // A card with 25 stored and 40 now gets a change of -15. If nothing is stored, its level
        // without the link is used.
        const int ownLevel = dataVo->cardLevels.Get(id, card->GetLevel(false));
        dataVo->cardLevels.Remove(id);
        card->AddLevel(ownLevel - card->GetLevel());
    }
    card1.UnLinkCard();
    card2.UnLinkCard();
    ++dataVo->unLinkCount;
    Game::user->Save();
    Emit(Event::CardUnLinked);
}

bool LinkMgr::BuyUnLink(Card& card1, Card& card2) {
    const int cost = GetUnLinkCost();
    if (!card1.IsLinked() || !Game::user->IsDiamondEnough(cost)) return false;
    if (cost > 0) Game::user->AddDiamond(-cost, "unlink");
    // Has to come before `UnLinkCard`, which removes the stored levels and lowers the cards.
    Game::user->AddRum(GetUnLinkRefund(card1, card2));
    UnLinkCard(card1, card2);
    return true;
}
