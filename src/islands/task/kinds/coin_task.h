#pragma once

#include "islands/task/task.h"

/// Collect coins: a fixed sum, or so many seconds' worth of what the player could be earning.
class CoinTask : public Task {
public:
    enum class CoinTaskType { CollectCoin = 1, CollectCoinSpeedBase, CollectCash2SpeedBase };

    std::string GetLongDesc() const override;
    std::string GetShortDesc() const override;
    const Sprite* GetIcon() const override { return IconOf(EventVariant()); }

private:
    BigDouble CalcTarget() const override;
    void OnEvent() override;
    void AddProgress(const IEventParam* param) override;
};
