/*
 * Carries out single steps of a campaign run through the game's shared managers: claiming mail,
 * taking a surprise gift, sending trade crews and collecting from trades. Each method tests its
 * own conditions first and answers whether it got something done, so false means that nothing was
 * claimed or sent.
 */
#include "drive/campaign/chores.h"
#include "islands/island_mgr.h"
#include "net/mail/mail_mgr.h"
#include "shell/game.h"
#include "shell/user.h"
#include "world/surprise/carriers.h"
#include "world/surprise/suprise_reward_mgr.h"
#include "world/trade/trade_mgr.h"

bool GiftChores::ClaimMail() {
    // From the home island, where coins and rum in a letter are the player's own.
    if (!Game::islandMgr->IsNormalModel() || Game::mailMgr->GetCanClaimCount() < 1) return false;
    Game::mailMgr->ReadAndClaimAll({});
    return true;
}

bool GiftChores::TapCarrier() {
    SupriseRewardMgr& gifts = *Game::supriseRewardMgr;
    switch (gifts.GetSupriseRewardType()) {
        case SupriseRewardType::None: return false;
        case SupriseRewardType::Coins:
            if (Carriage::isMultipleChance) {
                gifts.ClaimCarriage(false);
            } else {
                gifts.CollectCarriageRewards();
                gifts.HideSupriseReward();
            }
            return true;
        // Both kinds come in a box paid for in diamonds, so one is claimed only while a SkyGift
        // errand is open and the player can afford it.
        case SupriseRewardType::Rum:
        case SupriseRewardType::SkillPoint: {
            if (OpenTasks(Errand::SkyGift).empty()) return false;
            const auto box = gifts.GetRewardData();
            const SupriseRewardType type = gifts.GetSupriseRewardType();
            if (!box) return false;
            const int price = SupriseRewardMgr::DiamondClaimOf(*box, type).diamonds;
            if (!Game::user->IsDiamondEnough(price)) return false;
            return gifts.ClaimBox(*box, type, true).has_value();
        }
        case SupriseRewardType::HighValue: return false;
    }
    return false;
}

bool TradeChores::SendCrews() {
    if (Game::user->Stage() < TradeMgr::UnLockStage) return false;
    bool hasSent = false;
    for (const auto& trade : Game::tradeMgr->GetShowTrades()) {
        if (trade->GetStatus() != TradeStatus::Free) continue;
        // The bot thinks the crew through as a player picks it by hand.
        if (trade->AutoSelectCards().empty()) {
            // No crew was found for this trade, but a later one may still get its own, so the loop
            // goes on.
            trade->Clear();
            continue;
        }
        // `|=` calls Dispatch for every trade that has a crew; a short-circuiting `||` with
        // hasSent first would stop sending after the first success.
        hasSent |= trade->Dispatch();
    }
    return hasSent;
}

bool TradeChores::ClaimOrders() {
    if (!Game::tradeMgr->IsCanClaimReward()) return false;
    Game::tradeMgr->ClaimAllReward();
    return true;
}
