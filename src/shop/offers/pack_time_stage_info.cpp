/*
 * Works out from a list of windows the moment and the stage at which an offer opens, with 0 for
 * whichever of the two does not stand in the way.
 */
#include "shop/offers/pack_time_stage_info.h"

#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"

namespace {

using Windows = std::vector<PackTimeStageInfo>;

constexpr int kUnreachableStage = 20'000;

int StageToReach(const Windows& windows, int stage) {
    int lowest = kUnreachableStage;
    for (const PackTimeStageInfo& window : windows) {
        if (window.StartStage <= stage && stage < window.EndStage) return 0;
        lowest = std::min(lowest, window.StartStage);
    }
    // A stage past all the windows gets a start that it has already reached.
    return lowest;
}

int64_t TimeToAwait(const Windows& windows, int64_t now) {
    std::optional<int64_t> next;
    for (const PackTimeStageInfo& window : windows) {
        if (window.StartTime <= now && now < window.EndTime) return 0;
        if (!next && window.StartTime > now) next = window.StartTime;
    }
    // With no window ahead the result lies 1,209,600 seconds away, twice the limit, so the prompt
    // hides its timer.
    return next.value_or(now + 2 * ComingSoonInfo::showTimeLimit);
}

}  // namespace

ComingSoonInfo PackTimeStageInfo::FindComingSoonInfo(const Windows& dataInfos) {
    return {TimeToAwait(dataInfos, Tools::GetSystemTimeInSeconds()),
            StageToReach(dataInfos, Game::user->Stage())};
}
