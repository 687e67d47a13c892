/*
 * Reports finished tasks and unlocked buildings to the analytics services. Both public methods log
 * the event and also store the figure on the player's profile through `NoteMilestone`. Unlocks on
 * the first island are reported as tutorial steps as well.
 */
#include "islands/island_analytics.h"

#include "base/clock.h"
#include "base/numbers.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/user.h"

namespace {

/// A milestone goes on the player's profile together with how long it took to get there.
void NoteMilestone(const std::string& name, int value) {
    // Local time, written out with zeros so that each part keeps its width: month 3 becomes 03.
    const CivilTime now = Clock::Local(Clock::NowSeconds());
    EventAnalyticsMgr::UserSet({
        {name, value},
        {"GameTime", FloorToInt(Game::user->GameTime())},
        {"LastActivyTime", fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", now.year, now.month,
                                       now.day, now.hour, now.minute, now.second)},
        {"KnifeGameTime", Game::user->KnifeGameTime()},
    });
}

}  // namespace

void IslandAnalytics::TaskClaimed(int completedCount, int taskCount) {
    AnalyticsMgr::LogEvent("task_finish", "count", completedCount, "all_count", taskCount);
    // A profile property rather than an event, stored with the play time at which it was reached.
    NoteMilestone("finished_task_count", completedCount);
    EventAnalyticsMgr::LogEvent("task_finish", "task_all_count", taskCount);
}

void IslandAnalytics::BuildingUnlocked(int index, int id) {
    AnalyticsMgr::LogEvent("building_unlock", "index", index, "id", id);
    NoteMilestone("building_index", index);
    EventAnalyticsMgr::LogEvent("building_unlock", {{"index", index}, {"id", id}});

    // The buildings of the first island are the tutorial's steps.
    if (Game::user->Stage() != 1) return;
    // The same name goes to both services: index 3 gives `unlock_building_3`.
    const std::string step = fmt::format("unlock_building_{}", index);
    SocialEventsMgr::CompleteTutorial(step);
    EventAnalyticsMgr::LogEvent("guide_complete", {{"guide_id", step}, {"guide_step", index}});
    // The first building alone completes the tutorial here; later ones still send their own step.
    if (index == 1) AnalyticsMgr::LogEvent("tutorial_complete");
}
