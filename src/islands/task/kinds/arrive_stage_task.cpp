/*
 * Follows the player's stage number: progress is overwritten with the present stage, once on
 * subscribing and again at each StageChange, so islands already reached count.
 */
#include "islands/task/kinds/arrive_stage_task.h"

#include "config/localization.h"
#include "shell/game.h"
#include "shell/user.h"

void ArriveStageTask::OnEvent() {
    ListenAndSync(*Game::user, User::Event::StageChange);
}

void ArriveStageTask::Check() {
    dataVo->progress = Game::user->Stage();
}

std::string ArriveStageTask::GetLongDesc() const {
    const std::string islandName = Localization::Get("island_name_" + GetTarget().ToString());
    return Localization::Format(LongDescKey(), islandName, GetTarget());
}
