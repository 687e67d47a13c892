/*
 * Carries out an instant battle in one call, with no state of its own: the day's count and the
 * stage reached live in Game::battleStage. Run takes the diamonds, fixes the timed rum at the
 * present rate, climbs the ladder and then grants. A defeat ends the climb but not the run, so the
 * timed rum is paid and the count goes up even without a win.
 */
#include "battle/ladder/instant_battle.h"

#include "base/clock.h"
#include "battle/battle_data.h"
#include "battle/battle_mgr.h"
#include "battle/ladder/battle_stage.h"
#include "cards/combination/card_combination_mgr.h"
#include "islands/island_mgr.h"
#include "islands/task/task_event.h"
#include "rewards/reward_manager.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/user.h"

namespace {

bool PayDiamonds(int price) {
    if (price == 0) return true;
    if (!Game::user->IsDiamondEnough(price)) return false;
    Game::user->AddDiamond(-price, "InstantBattle");
    return true;
}

void ClimbLadder(InstantBattleResult& run) {
    for (int fought = 0; fought < ConstDefine::InstantBattleLevels; ++fought) {
        // Asked for anew on each lap, as NextStage moves the ladder on. Null means that the top is
        // reached, which ends the climb without a failed stage.
        const auto battle = Game::battleStage->GetBattleData();
        if (!battle) return;
        Game::battleMgr->Init(Game::user->BattleTeam(), battle);
        if (!Game::battleMgr->StartBattle()) return run.failStage.push_back(battle->shortTitle);
        run.battleRum += battle->GetRewardCount(PropType::Rum);
        run.normalTicketCount += battle->GetRewardCount(PropType::NormalRecruitTicket);
        run.premiumTicketCount += battle->GetRewardCount(PropType::PremiumRecruitTicket);
        run.successStage.push_back(battle->shortTitle);
        // WinStage would also send a task event for each stage; Run sends one for the whole climb.
        Game::battleStage->NextStage();
    }
}

}  // namespace

RewardList InstantBattleResult::Loot() const {
    RewardList loot{{PropType::Rum, battleRum},
                    {PropType::NormalRecruitTicket, normalTicketCount},
                    {PropType::PremiumRecruitTicket, premiumTicketCount}};
    std::erase_if(loot, [](const RewardData& reward) { return reward.propNum <= 0; });
    return loot;
}

bool InstantBattle::IsUnlocked() {
    return Game::user->Stage() >= ConstDefine::UnlockInstantBattle;
}

double InstantBattle::RewardRum() {
    return Game::battleStage->GetProduceRumPerMin() / Clock::kMinute *
           ConstDefine::InstantBattleTime * Game::cardCombinationMgr->GetInstantBattleBoost();
}

// Past the end of the list the last step holds. With prices 0, 50, 100 and a count of 5, the step
// is 2 and costs 100, while a super VIP pays 50; at count 0 the outer max keeps the index at 0.
int InstantBattle::Price() {
    const auto& prices = ConstDefine::InstantBattleCost;
    const int step = std::min<int>(Game::battleStage->InstantBattleCount(), prices.size() - 1);
    return prices[std::max(step - (Game::user->IsSVip() ? 1 : 0), 0)];
}

bool InstantBattle::IsSVipBattle() {
    return Game::user->IsSVip() && Game::battleStage->InstantBattleCount() == 0;
}

std::optional<InstantBattleResult> InstantBattle::Run() {
    // The order matters: the lock is tested before any diamonds are taken.
    if (!IsUnlocked() || !PayDiamonds(Price())) return std::nullopt;
    // At the rate that was offered, which the stages about to be won will raise.
    InstantBattleResult run{.hour2Rum = RewardRum()};
    ClimbLadder(run);

    auto& tasks = *Game::islandMgr->taskManager;
    tasks.EmitTaskEvent(TaskEvent::RumBattle, static_cast<int>(run.successStage.size()));
    Game::battleStage->SetInstantBattleCount(Game::battleStage->InstantBattleCount() + 1);
    Game::user->AddRum(run.hour2Rum);
    Game::rewardMgr->ApplyReward(run.Loot(), BattleMgr::kRewardSource);
    tasks.EmitTaskEvent(TaskEvent::RumQulickFightReward, 1);
    Game::user->MarkDataDirty();
    return run;
}
