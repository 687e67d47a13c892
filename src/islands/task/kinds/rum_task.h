#pragma once

#include "islands/task/task.h"

/// Collect or spend rum: a fixed sum, or so many seconds' worth of what the island brings in.
class RumTask : public Task {
public:
    enum class RumTaskType {
        CollectRum = 1,
        CollectRumSpeedBase,
        ExpendRumSpeedBase,
        EventCollectExpExpSpeedBase,
    };

    std::string GetLongDesc() const override;
    std::string GetShortDesc() const override;
    const Sprite* GetIcon() const override { return IconOf(Variant()); }
    void GotoFinish() override;

private:
    BigDouble CalcTarget() const override;
    void OnEvent() override;
    void AddProgress(const IEventParam* param) override;
    RumTaskType Kind() const { return SubTypeAs<RumTaskType>(); }
    std::string Variant() const;
};
