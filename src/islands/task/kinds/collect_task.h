#pragma once

#include "islands/task/task.h"

enum class CollectTaskType { OwnedMultiLevelEquip = 1, Login, UpgradeMultiTrickers };

/// Have something: equipment or trick props of a level, or logins today. Nothing announces
/// equipment or logins, so those are counted only when the task starts.
class CollectTask : public Task {
public:
    std::string GetLongDesc() const override;
    std::string GetShortDesc() const override;

private:
    void ReadParams() override;
    BigDouble CalcTarget() const override;
    void OnEvent() override;
    void Check() override;
    CollectTaskType Kind() const { return SubTypeAs<CollectTaskType>(); }
};
