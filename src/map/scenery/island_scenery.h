#pragma once

#include "map/objects/pedestrian_mgr.h"

class RandomStream;

/// The life round the buildings: cays and reefs in the free cells, boats, gulls, and strollers on
/// the bridges. An island always gets the same scenery, which is made anew at every visit.
class IslandScenery : public Component {
public:
    /// `takenCells` are those of the buildings and statues, the first building's first. The
    /// `decorations`, map objects of the island's own, take the first places of the sea marks.
    void Populate(int islandId, const std::vector<Vec2>& takenCells,
                  const std::vector<std::string_view>& decorations = {});
    /// Two townspeople start from the ends of the bridge between the islets at these places.
    void AddStrollers(Vec2 oneIslet, Vec2 otherIslet);
    void Tick(float dt) { pedestrianMgr.Tick(dt); }

    void OnDestroy() override { pedestrianMgr.Clear(); }

private:
    Node* Place(std::string_view res, Vec2 position);
    void FillFreeCells(const std::vector<Vec2>& takenCells,
                       const std::vector<std::string_view>& decorations, RandomStream& chance);
    void LaunchTraffic(const Rect& cells, RandomStream& chance);

    PedestrianMgr pedestrianMgr;
};
