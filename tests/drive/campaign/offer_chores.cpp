#include "activities/card_master/activity_card_master_mgr.h"
#include "activities/card_master/activity_card_master_vo.h"
#include "activities/endless_treasure/activity_endless_treasure_mgr.h"
#include "config/activity_tables.h"
#include "drive/campaign/chores.h"
#include "shell/game.h"
#include "shell/user.h"
#include "shell/user_vo.h"

namespace {

/// The bot plays the card master only from a hoard that the recruit draws leave untouched, and
/// turns the four cards of a deal that hold its captain.
constexpr int kCardMasterSpare = 3000;
constexpr int kCardMasterTurns = 4;
constexpr int kCardMasterPick = 2;

}  // namespace

bool OfferChores::OpenFreeTreasures() {
    ActivityEndlessTreasureMgr& treasure = *Game::activityEndlessTreasureMgr;
    bool hasOpened = false;
    // The chain stops at the first box that wants an advert or money.
    while (treasure.IsActive() && !treasure.RewardIds().empty()) {
        const int first = treasure.RewardIds().front();
        const auto* box = ActivityEndlessTreasureMgr::RewardRow(first);
        if (!box || box->collectType != ActivityEndlessTreasureMgr::CollectFree) break;
        if (!treasure.Collect(first)) break;
        hasOpened = true;
    }
    return hasOpened;
}

bool OfferChores::PlayCardMaster() {
    ActivityCardMasterMgr& cards = *Game::activityCardMasterMgr;
    if (!cards.HasActivity() || cards.CheckEndActivity()) return false;
    // One deal a window.
    if (cards.DataVo().shuffleCardCount > 1 || cards.GetTurnCardCount() >= kCardMasterTurns) {
        return false;
    }
    if (Game::user->Data().diamond < kCardMasterSpare) return false;
    if (cards.ChooseIndex() < 0 && !cards.Choose(kCardMasterPick)) return false;
    if (!cards.DataVo().shuffledCardState) cards.ShuffleCard();
    for (const auto& reward : cards.RewardDatas()) {
        if (reward.IsCanTurn()) return cards.TurnAndGrant(reward.GetDataCfg().id).has_value();
    }
    return false;
}
