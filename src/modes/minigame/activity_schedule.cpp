#include "modes/minigame/activity_schedule.h"

std::optional<ActivityWindow> ActivitySchedule::FindNext(const std::vector<ActivityWindow>& windows,
                                                         int64_t now) {
    std::optional<ActivityWindow> soonest;
    for (const ActivityWindow& window : windows) {
        if (window.Contains(now)) return window;
        if (window.startTime < now) continue;
        // On equal starts the first listed stays.
        if (!soonest || window.startTime < soonest->startTime) soonest = window;
    }
    return soonest;
}

void ActivitySchedule::Init(std::vector<ActivityWindow> configured, const WindowRecord& record,
                            int64_t now) {
    windows = std::move(configured);
    next = record.isActive ? std::nullopt : FindNext(windows, now);
}

ActivitySchedule::Change ActivitySchedule::Tick(const WindowRecord& record, int64_t now,
                                                int stage) {
    if (record.isActive) {
        if (now < record.endTime) return Change::None;
        record.isActive = false;
        next = FindNext(windows, now);
        return Change::Ended;
    }
    if (next && now >= next->endTime) next = FindNext(windows, now);
    if (!next || now < next->startTime || stage < kUnlockStage) return Change::None;

    // The record still names the window it last ran: the same window opening again keeps its
    // levels and a token that was paid for.
    const bool isSameWindow = record.id == next->id && record.startTime == next->startTime;
    record.id = next->id;
    record.startTime = next->startTime;
    record.endTime = next->endTime;
    record.isActive = true;
    next.reset();
    return isSameWindow ? Change::Resumed : Change::Started;
}
