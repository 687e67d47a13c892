/*
 * Finds the charted islands of a sea by going through the island table, and derives an island's
 * index from that same list, so index and list agree.
 */
#include "islands/stage_map/stage_map_mgr.h"

#include "config/island_tables.h"

std::vector<const IslandCfg*> StageMapMgr::GetIslandCfgsBySeaAreaId(int seaAreaId) {
    std::vector<const IslandCfg*> islands;
    for (const IslandCfg& island : IslandCfgMgr::Instance().Dict()) {
        if (island.seaAreaId == seaAreaId && island.ID <= kLastChartedIsland)
            islands.push_back(&island);
    }
    return islands;
}

int StageMapMgr::GetIndexByStage(int stage) {
    const IslandCfg* island = IslandCfgMgr::Instance().GetDataByID(stage);
    if (!island) return -1;
    const auto sea = GetIslandCfgsBySeaAreaId(island->seaAreaId);
    // The search compares addresses, so the list has to point into the table that the lookup
    // reads.
    const auto found = std::ranges::find(sea, island);
    return found == sea.end() ? -1 : static_cast<int>(found - sea.begin());
}
