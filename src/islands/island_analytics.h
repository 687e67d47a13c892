#pragma once

/// What the analytics services hear of a player's progress on an island.
struct IslandAnalytics {
    static void TaskClaimed(int completedCount, int taskCount);
    static void BuildingUnlocked(int index, int id);
};
