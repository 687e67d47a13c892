/*
 * Adds up the battles reported on the bus; BattleCompleted tasks hear both events, the others only
 * RumBattle.
 */
#include "islands/task/kinds/battle_task.h"

#include "islands/task/task_destination.h"
#include "islands/task/task_event.h"

void BattleTask::OnEvent() {
    if (CountsEveryBattle()) ListenOnBus(TaskEvent::BattleCompleted);
    ListenOnBus(TaskEvent::RumBattle);
}

void BattleTask::GotoFinish() {
    TaskDestination::Battles(CountsEveryBattle() ? "BattleCompleted" : "RumBattle");
}
