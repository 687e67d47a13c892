#include "base/clock.h"
#include "battle/ladder/battle_stage.h"
#include "battle/ladder/instant_battle.h"
#include "cards/card_vo.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "support/checked_actions.h"

namespace {

using BattleActions = CheckedActions;

TEST_F(BattleActions, TheDaysFreeRaidComesBackAtMidnightAndNotASecondSooner) {
    ExpectEachDueAtItsTime({
        {.what = "the day's free raid",
         .record =
             [](UserVo& record) {
                 record.stage = 7;
                 record.diamond = 0;  // so that the day's next raid cannot be paid for
                 record.ownedCardVos = {CardVo::Make(55, 5, 1)};
                 record.battleTeam = {55, 0, 0, 0, 0};
             },
         .wait =
             [] { return Tools::GetDailyResetTimeInSeconds() - Tools::GetSystemTimeInSeconds(); },
         .act =
             [] {
                 // The day's raids are counted afresh on the frame's beat, which comes before any
                 // tap.
                 Game::battleStage->Tick(0);
                 return InstantBattle::Run().has_value();
             }},
    });
}

}  // namespace
