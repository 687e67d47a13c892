#pragma once

#include "islands/task/task.h"

enum class BattleTaskType { BattleCompleted = 1, RumBattle };

/// Win battles: of any kind, or on the stage ladder.
class BattleTask : public Task {
public:
    void GotoFinish() override;

private:
    void OnEvent() override;
    void AddProgress(const IEventParam* param) override { dataVo->progress += AmountOf(param); }
    bool CountsEveryBattle() const {
        return SubTypeAs<BattleTaskType>() == BattleTaskType::BattleCompleted;
    }
};
