#include "activities/beginner/activity.h"
#include "activities/beginner/activity_mgr.h"
#include "drive/campaign/chores.h"
#include "islands/task/task.h"
#include "shell/game.h"

bool ActivityChores::ClaimBeginnerSteps() {
    bool hasClaimed = false;
    for (const auto& activity : std::vector(Game::activityMgr->Activities())) {
        for (const auto& [order, task] : std::map(activity->DictTasks())) {
            if (!task->IsFinished() || task->IsDiscard()) continue;
            activity->ClaimStep(order);
            hasClaimed = true;
        }
    }
    return hasClaimed;
}
