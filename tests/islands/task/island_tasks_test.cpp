#include <map>

#include "config/task_tables.h"
#include "shell/const_define.h"
#include "shell/func_type.h"
#include "support/game_test.h"

namespace {

/// The kinds of task that need a function of the game, by their row in the task kinds, and the
/// island on which that function opens.
const std::map<int, int> kOpensOn = {
    {502, ConstDefine::UnLockBattle},               // ladder battles
    {601, ConstDefine::UnLockShop},                 // recruiting
    {1001, ConstDefine::UnlockInstantBattle},       // quick battles
    {1008, ConstDefine::UnlockEquipStage},          // equipment
    {1010, ConstDefine::UnlockExchangeStage},       // exchanging captains
    {1013, CaptainRoomFuncUnLockLevel::CardLinks},  // captains' combinations
};

using IslandTasks = GameTest;

// A task that asks for what its island has not opened yet cannot be done, and then the island can
// never be finished.
TEST_F(IslandTasks, AskOnlyForWhatTheirIslandHasOpened) {
    Boot();
    int checked = 0;
    for (const IslandTaskCfg& row : IslandTaskCfgMgr::Instance().Dict()) {
        for (const int kind : {row.task0, row.task1, row.task2}) {
            const auto opens = kOpensOn.find(kind);
            if (opens == kOpensOn.end()) continue;
            EXPECT_GE(row.islandId, opens->second) << "task " << row.ID << " of kind " << kind;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
