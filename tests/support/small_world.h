#pragma once

#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/log.h"
#include "cards/cards_mgr.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "islands/island_mgr.h"
#include "islands/task/task.h"
#include "shell/game.h"
#include "shell/user.h"

/// The game's managers on tables small enough to reckon in the head, with no screen.
///
/// Islands 1 to 9 each have three buildings and an income multiple of 1 (island 9: 5). A building
/// makes 10 x its level every 10 s, times 1, 3 and 9 in the steps that end at levels 10, 25 and 50.
/// Its first upgrade costs 100 and each further one twice the last. A manager doubles its batches,
/// and keeps it working from level 3.
class SmallWorld : public testing::Test {
protected:
    static constexpr int kCaptain = 2;
    static constexpr int kSoldier = 7;  ///< The one captain who suits none of the buildings.
    static constexpr int kRumPerTask = 7;
    static constexpr int kDiamondsPerTask = 3;

    void SetUp() override;
    void TearDown() override { EXPECT_EQ(Log::TakeErrors(), std::vector<std::string>{}); }

    /// Leaves the island on screen, if any, and builds that of the stage from the saved record.
    static void Land(int stage);
    static std::shared_ptr<Building> Open(int index);
    static std::shared_ptr<Card> Hire(int cardId, int level = 1);
    /// Building 1, at level 1 under a manager of enough level: 20 coins every 10 s.
    static std::shared_ptr<Building> OpenAutomatic();
    static void SetCoins(const BigDouble& coins);

    static TaskMgr& Tasks() { return *Game::islandMgr->taskManager; }
    /// Enters a kind of task in the tables and answers its id.
    static int TaskKind(TaskType type, int subType, bool recounts = false);
};

inline void PrintTo(const BigDouble& number, std::ostream* out) {
    *out << number.ToString();
}
