/*
 * Gives offer managers their shared second-by-second tick, which looks for a new pack when none is
 * active, and the rule for showing an entry.
 */
#include "shop/packs/pack_mgr_base.h"

#include "shell/common_event.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"

void PackMgrBase::TickPerSecond() {
    Emit(CommonEvent::Countdonw);
    if (IsActive()) return;
    const ComingSoonInfo& info = GetComingSoonInfo();
    // Due from the opening second itself: for a window at 100, 99 leaves 1 and waits, while 100
    // leaves 0 and passes.
    const bool isDue = info.Time - Tools::GetSystemTimeInSeconds() < 1;
    if (isDue && Game::user->Stage() >= info.Stage) FindNewPack();
}

bool PackMgrBase::IsCanShowEntry(bool isActivityPack) {
    if (IsActive()) return true;
    if (!isActivityPack) return false;
    const int64_t opens = GetComingSoonInfo().Time;
    // A time of 0 means no wait, so the entry shows; a negative one hides it.
    if (opens == 0) return true;
    if (opens < 0) return false;
    return opens - Tools::GetSystemTimeInSeconds() < BeforShowEntrySec;
}

const ComingSoonInfo& PackMgrBase::GetComingSoonInfo() {
    if (!comingInfo) {
        // The fallback is stored, so its moment stays fixed instead of moving ahead with each
        // call.
        comingInfo =
            ComingSoonInfo{Tools::GetSystemTimeInSeconds() + ComingSoonInfo::showTimeLimit, 0};
    }
    return *comingInfo;
}
