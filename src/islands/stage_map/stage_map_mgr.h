#pragma once

struct IslandCfg;

/// Which islands each sea chart shows. New-world and event islands are on none.
class StageMapMgr {
public:
    static constexpr int kLastChartedIsland = 140;

    static std::vector<const IslandCfg*> GetIslandCfgsBySeaAreaId(int seaAreaId);
    /// The island's place on its own chart, from 0; -1 when it is on none.
    static int GetIndexByStage(int stage);
};
