/*
 * Turns system time into a whole day number and compares it with the one kept in the user's
 * record; only a different number is stored and then emitted as one LoginDay event.
 */
#include "activities/login_day.h"

#include "base/clock.h"
#include "islands/island_mgr.h"
#include "islands/task/task_event.h"
#include "islands/task/task_mgr.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"

namespace {

constexpr const char* kLastCountedDay = "activityLoginDay";

}  // namespace

void ActivityLoginDay::Count() {
    const int today = int(Tools::GetSystemTimeInSeconds() / Clock::kDay);
    if (Game::user->GetRecordStatus(kLastCountedDay) == today) return;
    Game::user->RecordStatus(kLastCountedDay, today);
    Game::islandMgr->taskManager->EmitTaskEvent(TaskEvent::LoginDay, 1);
}
