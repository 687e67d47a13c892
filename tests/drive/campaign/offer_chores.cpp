/*
 * Takes the free boxes of the endless treasure and plays one card master deal, a card per call.
 * IsDealToPlay decides both whether to play and how many diamonds DiamondsForTheCardMaster
 * reports, so the sum drops to zero once the deal is done.
 */
#include "activities/card_master/activity_card_master_mgr.h"
#include "activities/card_master/activity_card_master_vo.h"
#include "activities/endless_treasure/activity_endless_treasure_mgr.h"
#include "app/user_vo.h"
#include "config/activity_tables.h"
#include "drive/campaign/chores.h"
#include "shell/game.h"
#include "shell/user.h"

namespace {

/// The bot turns the four cards of a deal that hold its captain, one deal a window.
constexpr int kCardMasterTurns = 4;
constexpr int kCardMasterPick = 2;

ActivityCardMasterMgr& CardMaster() {
    return *Game::activityCardMasterMgr;
}

bool IsDealToPlay() {
    ActivityCardMasterMgr& cards = CardMaster();
    // A shuffle count of 0 or 1 covers the deal before and after its one shuffle.
    return cards.HasActivity() && !cards.CheckEndActivity() &&
           cards.DataVo().shuffleCardCount <= 1 && cards.GetTurnCardCount() < kCardMasterTurns;
}

}  // namespace

int OfferChores::DiamondsForTheCardMaster() {
    if (!IsDealToPlay()) return 0;
    const int turned = CardMaster().GetTurnCardCount();
    // The first card of a deal costs half.
    const int halfOff = turned == 0 ? ActivityCardMasterMgr::SpendDiamond / 2 : 0;
    // At a price of 100, an untouched deal needs 4 * 100 - 50 = 350, and 300 once one card is
    // turned.
    return (kCardMasterTurns - turned) * ActivityCardMasterMgr::SpendDiamond - halfOff;
}

bool OfferChores::OpenFreeTreasures() {
    ActivityEndlessTreasureMgr& treasure = *Game::activityEndlessTreasureMgr;
    bool hasOpened = false;
    // The chain stops at the first box that wants an advert or money.
    while (treasure.IsActive() && !treasure.RewardIds().empty()) {
        const int first = treasure.RewardIds().front();
        const auto* box = ActivityEndlessTreasureMgr::RewardRow(first);
        if (!box || box->collectType != ActivityEndlessTreasureMgr::CollectFree) break;
        // Without this break, a refused box would stay at the front and the loop would not end.
        if (!treasure.Collect(first)) break;
        hasOpened = true;
    }
    return hasOpened;
}

bool OfferChores::PlayCardMaster() {
    ActivityCardMasterMgr& cards = CardMaster();
    if (!IsDealToPlay() || !Game::user->IsDiamondEnough(cards.GetSpendDiamondCount())) {
        return false;
    }
    if (cards.ChooseIndex() < 0 && !cards.Choose(kCardMasterPick)) return false;
    // Later calls find the pick and the shuffle already made and go straight to turning, so the
    // same deal is carried on.
    if (!cards.DataVo().shuffledCardState) cards.ShuffleCard();
    for (const auto& reward : cards.RewardDatas()) {
        if (reward.IsCanTurn()) return cards.TurnAndGrant(reward.GetDataCfg().id).has_value();
    }
    return false;
}
