/*
 * Holds plain pointers to the cells and walkers that others add, links the cells in pairs and
 * passes every tick on to each walker.
 */
#include "map/walkers/ai_world_mgr.h"

#include "map/walkers/ai_agent.h"

void AIWorldMgr::ConnetctAIPath() {
    for (size_t i = 0; i < aiPathList.size(); ++i) {
        // Starting past `i` offers each pair once and never a cell to itself.
        for (size_t j = i + 1; j < aiPathList.size(); ++j) aiPathList[i]->Connect(*aiPathList[j]);
    }
}

void AIWorldMgr::BuildingIndexUnlocked(int index) {
    if (AIPath* path = GetAIPath(index)) path->IsUnlocked = true;
}

AIPath* AIWorldMgr::GetAIPath(int buildingIndex) const {
    const auto found = std::ranges::find(aiPathList, buildingIndex, &AIPath::BuildingIndex);
    return found != aiPathList.end() ? *found : nullptr;
}

void AIWorldMgr::Tick(float dt) {
    for (AIAgentBase* agent : agents) agent->Tick(dt);
}

void AIWorldMgr::Clear() {
    agents.clear();
    aiPathList.clear();
}
