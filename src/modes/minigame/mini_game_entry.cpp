/*
 * Refreshes the button on creation, on each per-second tick and after each tap, all through one
 * method, which hides the node and stops there while no window runs.
 */
#include "modes/minigame/mini_game_entry.h"

#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/timer_mgr.h"
#include "shell/tools.h"
#include "ui/ui.h"

void MiniGameEntry::OnCreate() {
    Game::timerMgr->On(TimerMgr::Event::TickPerSecond, this, &MiniGameEntry::EventCountDonw);
    EventCountDonw();
}

void MiniGameEntry::EventCountDonw() {
    const bool isActive = IsActive();
    SetActive(isActive);
    if (!isActive) return;
    const bool isBadged = IsCanClaimReward() || (isFirst && !IsFinished());
    objRedPoint->SetActive(isBadged);
    textTime->SetText(Tools::FormatTimeDayMinuteSecDesc(ActivityEndCountDown()));
}

void MiniGameEntry::OnEnterClicked() {
    // Cleared before the refresh below, so that from then on only a claimable reward brings the
    // badge back.
    isFirst = false;
    Enter();
    EventAnalyticsMgr::LogEventOnce("activity_click", "activity_type", ActivityType());
    EventCountDonw();
}
