/*
 * Puts the conquest's button into the activity side bar and answers what the shared mini game
 * entry asks. The component holds no state of its own: its answers come from
 * `Game::occupyBattleMgr`, and a tap goes on to `Game::EnterOccupyBattle`.
 */
#include "activities/ui/activity_side_bar.h"
#include "modes/conquest/occupy_battle_mgr.h"
#include "modes/minigame/mini_game_entry.h"
#include "shell/game.h"

namespace conquest {

/// The home screen's way into the conquest while a window runs, below the dungeon's.
class OccupyBattleEntry : public MiniGameEntry {
    bool IsActive() const override { return Game::occupyBattleMgr->IsActive(); }
    int64_t ActivityEndCountDown() const override {
        return Game::occupyBattleMgr->ActivityEndCountDown();
    }
    bool IsCanClaimReward() const override { return Game::occupyBattleMgr->IsCanClaimReward(); }
    // Finished needs the token as well as the levels, and the unlocked level must lie past the
    // last one: with 30 levels, 30 unlocked is not finished, 31 is.
    bool IsFinished() const override {
        const OccupyBattleMgr& conquest = *Game::occupyBattleMgr;
        return conquest.GetMaxLevel() < conquest.GetMaxUnlockedLevel() && conquest.IsTokenActive();
    }
    void Enter() override { Game::EnterOccupyBattle(); }
    const char* ActivityType() const override { return "OccupyBattle"; }
};

REGISTER_COMPONENT(OccupyBattleEntry);

}  // namespace conquest

ACTIVITY_SIDE_ENTRY(OccupyBattle,
                    {.order = MiniGameEntry::kConquestOrder,
                     .layout = "UI/Conquest/OccupyBattleEntry",
                     .running = ActivitySideRegistration::Always,
                     .watch = [] {
                         // The manager pointer is read when this lambda runs, not when the entry
                         // registers.
                         return ActivitySideRegistration::Watches{
                             {Game::occupyBattleMgr, OccupyBattleMgr::Event::ActivityStarted},
                             {Game::occupyBattleMgr, OccupyBattleMgr::Event::ActivityEnded}};
                     }});
