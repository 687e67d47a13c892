#include "battle/battle_data.h"
#include "battle/battle_mgr.h"
#include "cards/card_order.h"
#include "cards/cards_mgr.h"
#include "drive/campaign/chores.h"
#include "modes/island_battle/battle_island.h"
#include "modes/island_battle/battle_treasure.h"
#include "modes/island_battle/island_shop.h"
#include "modes/island_battle/ui/island_card_dialogs.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/user.h"

namespace {

constexpr int kFirstTab = 1;
/// Captains brought back in a visit, at ten diamonds each; the rest are kept for other things.
constexpr int kMostRevivalsAVisit = 3;

BattleIsland& TheRun() {
    return *Game::battleIsland;
}

/// The five strongest captains who are still standing, into the run's own team.
bool PickLivingTeam() {
    CardList standing = Game::cardsMgr()->OwnedCards();
    std::erase_if(standing, [](const auto& card) { return BattleIsland::IsDead(*card); });
    SortByPower(standing);
    std::vector<int>& team = TheRun().GetTeam();
    team.assign(BattleMgr::MaxUnitCount, 0);
    for (size_t slot = 0; slot < team.size() && slot < standing.size(); ++slot) {
        team[slot] = standing[slot]->GetId();
    }
    return !standing.empty();
}

/// The bot likes a treasure that acts in every fight, or else the first.
int ChooseTreasure(const std::vector<int>& offer) {
    for (int id : offer) {
        if (!BattleTreasure(id).IsPassive()) return id;
    }
    return offer.empty() ? 0 : offer.front();
}

/// A fight without the screen: the wounds stay, and a win, settled as on the screen with its stage
/// and rewards, takes a treasure.
bool FightUnseen(const std::shared_ptr<BattleData>& battle) {
    if (!battle || !PickLivingTeam()) return false;
    BattleMgr& battles = *Game::battleMgr;
    battles.Init(TheRun().GetTeam(), battle);
    const bool isWin = battles.StartBattle();
    battles.SettleIslandFight();
    if (!isWin) {
        battles.EndBattle(false);
        return false;
    }
    if (const int treasure = ChooseTreasure(battle->rewardTreasureIds)) {
        TheRun().TakeTreasure(treasure);
    } else {
        TheRun().CloseTreasureChoice();
    }
    battles.CollectVictory();
    return true;
}

}  // namespace

bool IslandBattleChores::FightStage() {
    if (Game::user->Stage() < ConstDefine::UnlockEscapeIland1 || stageDefeats > 0) return false;
    BattleIsland& island = TheRun();
    island.Enter(BattleIsland::DifficultyOfTab(kFirstTab));
    if (island.HasChanlengeBattle()) {
        const bool won = FightUnseen(island.GetChallengeBattleData());
        // A challenge lost is left for another day.
        if (!won) island.ClearChallenge();
        return true;
    }
    if (island.CurStage() > BattleIsland::StageCount || !island.GetBattleData()) return false;
    const bool won = FightUnseen(island.GetBattleData());
    if (!won) ++stageDefeats;
    return true;
}

bool IslandBattleChores::CanWinTheDay() const {
    return Game::user->Stage() >= ConstDefine::UnlockEscapeIland1 && stageDefeats == 0 &&
           TheRun().CurStage() <= BattleIsland::StageCount;
}

bool IslandBattleChores::ReviveTheFallen() {
    if (stageDefeats == 0 || revivals >= kMostRevivalsAVisit) return false;
    CardList crew = Game::cardsMgr()->OwnedCards();
    SortByPower(crew);
    crew.resize(std::min<size_t>(crew.size(), BattleMgr::MaxUnitCount));
    const auto fallen =
        std::ranges::find_if(crew, [](auto& card) { return BattleIsland::IsDead(*card); });
    if (fallen == crew.end() || !BattleIsland::Revive(**fallen)) return false;
    ++revivals;
    stageDefeats = 0;
    return true;
}

bool IslandBattleChores::Shop() {
    if (Game::user->Stage() < ConstDefine::UnlockEscapeIland1) return false;
    for (const IslandShopData& slot : IslandShop::Slots()) {
        if (!slot.IsBought() && slot.costCoin <= IslandShop::Coins()) {
            return slot.Buy() != IslandShopData::Result::TooFewCoins;
        }
    }
    return false;
}
