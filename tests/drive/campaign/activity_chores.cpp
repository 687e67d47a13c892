/*
 * Claims, plays and spends what the activities offer, with a method for each kind of offer that
 * answers whether it did anything. The methods take their manager from Game, and several stop
 * early when the activity is not in a state to act. Task, day and reward lists that a claim may
 * change are walked as copies. The prize wheel's diamond price comes from one method, which the
 * spin uses as well, so the sum reported and the sum paid follow the same conditions.
 */
#include "activities/beginner/activity.h"
#include "activities/beginner/activity_mgr.h"
#include "activities/exchange/activity_exchange_mgr.h"
#include "activities/jigsaw/activity_jigsaw_mgr.h"
#include "activities/prize_wheel/activity_prize_wheel_mgr.h"
#include "activities/seven_login/activity_seven_login_mgr.h"
#include "activities/stage_competition/activity_stage_competition_mgr.h"
#include "activities/treasure_pass/activity_treasure_mgr.h"
#include "config/activity_tables.h"
#include "drive/campaign/chores.h"
#include "islands/task/task.h"
#include "shell/game.h"
#include "shell/user.h"

bool ActivityChores::ClaimBeginnerSteps() {
    bool hasClaimed = false;
    // Both the list and each task map are copied, so ClaimStep may change the originals without
    // breaking the loops. The copies hold pointers, so IsFinished and IsDiscard still read the
    // tasks' present state.
    for (const auto& activity : std::vector(Game::activityMgr->Activities())) {
        for (const auto& [order, task] : std::map(activity->DictTasks())) {
            if (!task->IsFinished() || task->IsDiscard()) continue;
            activity->ClaimStep(order);
            hasClaimed = true;
        }
    }
    return hasClaimed;
}

bool ActivityChores::PlayJigsaw() {
    ActivityJigsawMgr& jigsaw = *Game::activityJigsawMgr;
    if (!jigsaw.HasActivity() || jigsaw.GetActivityState() != ActivityState::Ongoing) return false;
    bool hasPlayed = false;
    // The order matters: the tasks bring the props that buy pieces, and the milestones come last
    // so that they count the pieces just claimed. In another order, part of the gain would wait
    // for a later call.
    for (const auto& task : std::vector(jigsaw.GetTaskDatas(false))) {
        if (!task->IsCanClaimReward()) continue;
        task->ClaimProp();
        hasPlayed = true;
    }
    for (ActivityJigsawPiece& piece : jigsaw.GetActivityJigsawPieceDatas()) {
        if (!piece.IsCanClaim()) continue;
        piece.Claim();
        hasPlayed = true;
    }
    for (const ActivityJigsawProgressReward& milestone : jigsaw.GetProgressRewardDatas()) {
        // The claim stands left of the ||, so it runs for every milestone even after hasPlayed has
        // become true.
        hasPlayed = jigsaw.ClaimMilestone(milestone.Index()).has_value() || hasPlayed;
    }
    return hasPlayed;
}

bool ActivityChores::ClaimSevenLoginGifts() {
    ActivitySevenLoginMgr& sevenDays = *Game::activitySevenLoginMgr;
    if (!sevenDays.HasActivity() || !sevenDays.IsCanClaimReward()) return false;
    // The last claim may end the activity, which keeps its days: claim from a copy of the list.
    for (const auto& day : std::vector(sevenDays.SevenLoginDatas())) {
        // The check above covers the activity as a whole, so rewards are not tested one by one,
        // and the method answers true however the single claims go.
        for (auto& reward : day->GetLoginRewardDatas()) reward.ClaimReward();
    }
    return true;
}

namespace {

/// Spins a window that the bot pays diamonds for, if its tickets bring fewer.
constexpr int kWheelSpinsAWindow = 10;

}  // namespace

// Answers 0 unless the wheel is running, has turned fewer than ten times and can take a ten-spin.
// At a count of 9 the price still stands, so a ten-spin may carry the window past ten; at 10 it is
// 0.
int ActivityChores::DiamondsForThePrizeWheel() {
    const ActivityPrizeWheelMgr& wheel = *Game::activityPrizeWheelMgr;
    const bool isToSpin =
        wheel.IsOngoing() && wheel.GetLuckyCount() < kWheelSpinsAWindow && wheel.IsCanLuckyTen();
    return isToSpin ? wheel.GetCostDiamondTen() : 0;
}

bool ActivityChores::SpinPrizeWheel() {
    ActivityPrizeWheelMgr& wheel = *Game::activityPrizeWheelMgr;
    if (!wheel.IsOngoing()) return false;
    // Index 0 is set only when nothing is chosen, so an earlier choice stands.
    if (!wheel.GetChooseCard()) wheel.SetChooseIndex(0);
    // Tickets go before diamonds, one a call. If the ticket spin fails, control falls through to
    // the ten-spin.
    if (wheel.GetTicketCount() > 0 && wheel.SpinOne(ActivityPrizeWheelMgr::Payment::Ticket)) {
        return true;
    }
    const int price = DiamondsForThePrizeWheel();
    return price > 0 && Game::user->IsDiamondEnough(price) && wheel.SpinTen();
}

bool ActivityChores::ClaimRacePrizes() {
    ActivityStageCompetitionMgr& race = *Game::activityStageCompetitionMgr;
    bool hasClaimed = false;
    for (int day = 1; day <= ActivityStageCompetitionMgr::HeatDays; ++day) {
        // Days count from 1 up to and including HeatDays, and each is tried whatever the earlier
        // ones gave.
        hasClaimed = race.ClaimReward(day).has_value() || hasClaimed;
    }
    return hasClaimed;
}

bool ActivityChores::ClaimTreasurePassRewards() {
    if (!Game::activityTreasureMgr->HasActivity()) return false;
    ActivityTreasure& pass = *Game::activityTreasureMgr->GetActivityTreasure();
    bool hasClaimed = false;
    // From a copy of the rows: the last claim of an ended pass clears them.
    for (const int index : std::vector(pass.GetRewardIndex())) {
        const ActivityTreasureRewardCfg* row = pass.GetActivityTreasureRewardCfgByIndex(index);
        // The status is asked with the same id, level and false that the claim passes, so what is
        // checked is what gets claimed. An index without a row is skipped.
        if (!row || pass.GetRewardStatus(row->id, row->level, false) !=
                        ActivityTreasureRewardStatus::CanClaim) {
            continue;
        }
        pass.ClaimReward(row->id, row->level, false, true);
        hasClaimed = true;
    }
    return hasClaimed;
}

bool ActivityChores::ClaimExchangeTasks() {
    ActivityExchangeMgr& exchange = *Game::activityExchangeMgr;
    bool hasClaimed = false;
    for (const auto& [order, task] : std::map(exchange.DictTasks())) {
        if (!task->IsFinished() || task->IsDiscard()) continue;
        // ClaimTask wants the task's key in the map, not the task; the map is copied because a
        // claim may change it.
        exchange.ClaimTask(order);
        hasClaimed = true;
    }
    return hasClaimed;
}

bool ActivityChores::SpendExchangeTickets() {
    ActivityExchangeMgr& exchange = *Game::activityExchangeMgr;
    // The shop's days, when every ticket of the tasks is in; the dearest good that the tickets
    // cover first. Missing tickets are never bought.
    if (exchange.GetActivityState() != ActivityState::Rewarded) return false;
    const ActivityExchangeShopData* best = nullptr;
    for (const ActivityExchangeShopData& good : exchange.ShopDatas()) {
        if (!good.IsCanBuyPropItem() || good.DataCfg().price > exchange.TicketCount()) continue;
        // The strict comparison keeps the first of equally dear goods: with 50 tickets and prices
        // 20, 40, 60 and 40, the second is bought. Each call buys one good at most.
        if (!best || good.DataCfg().price > best->DataCfg().price) best = &good;
    }
    return best && best->BuyWithTickets();
}
