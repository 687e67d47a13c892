#pragma once

#include "islands/building/building_vo.h"
#include "islands/task/task_vo.h"

/// The saved state of one island, kept from the first visit until the player sails on for good.
struct IslandVo {
    RECORD(IslandVo);
    int FIELD(islandId);
    int FIELD(unLockBuldingIndex, 1);  ///< The next building that may be unlocked.
    bool FIELD(selectMax);             ///< Upgrades go as far as the coins reach.
    int64_t FIELD(quitGameTime);  ///< The buildings have been paid up to this moment; 0 = never.
    std::vector<std::shared_ptr<BuildingVo>> FIELD(buildings);
    std::shared_ptr<TaskGroupVo> FIELD(taskGroupVo, std::make_shared<TaskGroupVo>());

    void ClearDatas() {
        unLockBuldingIndex = 1;
        quitGameTime = 0;
        buildings.clear();
        taskGroupVo->ClearDatas();
    }
};
