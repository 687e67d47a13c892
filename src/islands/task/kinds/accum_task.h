#pragma once

#include "islands/task/task.h"

/// Each counts the bus event of its own name.
enum class AccumTaskType {
    RumQulickFightReward = 1,
    RumIdelFightReward,
    Dailylist,
    ClickIslandMoveObject,
    Pay,
    GetEquip,
    SellEquip,
    UpgradeEquip,
    WatchAd,
    CardExchange,
    IslandBattle,
    StartNewWorld,
    CardsLinks,
    IslandBattleCompletedAll,
    UseDiamond,
    GetFlySupriseReward,
    CompleteStageTask,
    CollectTrickers,
    Gambling,
    LoginDay,
};

/// Do something so many times: it adds up what one event of the task bus reports.
class AccumTask : public Task {
public:
    std::string GetLongDesc() const override;
    std::string GetShortDesc() const override;
    void GotoFinish() override;

private:
    void OnEvent() override;
    void AddProgress(const IEventParam* param) override { dataVo->progress += AmountOf(param); }
};
