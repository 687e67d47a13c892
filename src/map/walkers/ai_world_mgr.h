#pragma once

#include "shell/beats.h"
#include "shell/model_base.h"

class AIAgentBase;
class AIPath;

/// The island as its walkers know it: the cells of all buildings, joined to their neighbours, and
/// everybody who is out on them.
class AIWorldMgr : public ModelBase {
public:
    void AddAIPath(AIPath* path) { aiPathList.push_back(path); }
    void AddAgent(AIAgentBase* agent) { agents.push_back(agent); }
    void ConnetctAIPath();
    void BuildingIndexUnlocked(int index);
    /// Null if there is none.
    AIPath* GetAIPath(int buildingIndex) const;

    void Tick(float dt);
    static constexpr Beats<AIWorldMgr> beats{.frame = &AIWorldMgr::Tick};

    void Clear();

private:
    std::vector<AIPath*> aiPathList;
    std::vector<AIAgentBase*> agents;
};
