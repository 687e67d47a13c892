/*
 * Collects the ladder's rum and fights its stages, instant battles and the guards of locked
 * buildings. Before a fight, PickTeam puts the strongest owned captains in the user's team. Ladder
 * and guards each keep their own count of defeats, and two in a row end the tries until the crew
 * is clearly stronger or a new visit begins.
 */
#include "battle/battle_data.h"
#include "battle/battle_mgr.h"
#include "battle/ladder/battle_stage.h"
#include "battle/ladder/instant_battle.h"
#include "cards/cards_mgr.h"
#include "cards/global.h"
#include "config/island_tables.h"
#include "drive/campaign/chores.h"
#include "islands/building/building.h"
#include "islands/task/task.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/user.h"

namespace {

bool AreBattlesOpen() {
    return HasReached(ConstDefine::UnLockBattle, ConstDefine::UnLockBattleTaskLimit);
}

CardList StrongestCaptains() {
    CardList cards = Game::cardsMgr()->OwnedCards();
    // The stable sort keeps captains of equal power in the manager's order, so ties do not
    // reshuffle the team.
    std::ranges::stable_sort(cards, std::greater(), &Card::GetPower);
    cards.resize(std::min<size_t>(cards.size(), BattleMgr::MaxUnitCount));
    return cards;
}

void PickTeam() {
    // The team starts as zeros, so slots without a captain stay empty when fewer are owned than
    // fit.
    std::vector<int> team(BattleMgr::MaxUnitCount);
    std::ranges::transform(StrongestCaptains(), team.begin(), &Card::GetId);
    if (team != Game::user->BattleTeam()) Game::user->SetBattleTeam(team);
}

}  // namespace

bool BattleChores::Defeats::IsWorthTrying() {
    constexpr int kTries = 2;
    constexpr double kClearlyStronger = 1.02;
    double power = 0;
    for (const auto& card : StrongestCaptains()) power += card->GetPower();
    // After defeats at power 1000, only a crew above 1020 clears the count. The stored power moves
    // only then, so small gains add up: 1015 changes nothing, but 1030 later does.
    if (power > crewPower * kClearlyStronger) *this = {.crewPower = power};
    return count < kTries;
}

bool BattleChores::CollectRum() {
    constexpr double kMinutesWorthCollecting = 5;
    BattleStage& ladder = *Game::battleStage;
    // At 12 rum a minute, more than 60 must have gathered; an open task for collecting rum
    // overrides this.
    const bool isWorthIt =
        ladder.GetAccSum() > kMinutesWorthCollecting * ladder.GetProduceRumPerMin();
    if (!ladder.IsUnlocked() || (!isWorthIt && OpenTasks(Errand::CollectRum).empty())) {
        return false;
    }
    ladder.CollectRum();
    return true;
}

bool BattleChores::InstantBattle() {
    if (!Game::battleStage->IsCanFreeInstantBattle()) return false;
    PickTeam();
    // The leading :: picks the global InstantBattle; without it the name would mean this method.
    return ::InstantBattle::Run().has_value();
}

bool BattleChores::ClimbLadder() {
    if (!AreBattlesOpen() || !ladder.IsWorthTrying()) return false;
    PickTeam();
    hasFought = true;
    ladder.count = Game::battleStage->FightNextStage() ? 0 : ladder.count + 1;
    // A lost fight also answers true, since something was done; the defeat shows only in the
    // count.
    return true;
}

bool BattleChores::FightGuards() {
    const auto building = NextLockedBuilding();
    if (!building || !building->DataInfoCfg()->isBattle || !guards.IsWorthTrying()) return false;
    const auto* battle = Global::GetBuildingBattleCfg(Game::user->Stage(), building->Index());
    PickTeam();
    hasFought = true;
    // The battle gets its own copy of the table row, so nothing it changes reaches the table. The
    // callback holds its own pointer to the building.
    Game::battleMgr->Init(Game::user->BattleTeam(), std::make_shared<BattleData>(*battle),
                          [building](bool) { building->TakeOver(); });
    if (Game::battleMgr->StartBattle()) {
        Game::battleMgr->CollectVictory();
        guards.count = 0;
    } else {
        ++guards.count;
    }
    return true;
}
