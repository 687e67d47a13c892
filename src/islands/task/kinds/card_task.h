#pragma once

#include "islands/task/task.h"

/// Gain card levels or stars, or own cards of some level, quality or star.
class CardTask : public Task {
public:
    enum class CardTaskType {
        UpgradeCardLevel = 1,
        UpgradeMultiCard,
        UpgradeCardStar,
        OwnedMultiQualityCard,
        OwnedMultiStarCard,
        UpgradeMultiCardTotalLevel,
    };

    std::string GetLongDesc() const override;
    std::string GetShortDesc() const override;
    void GotoFinish() override;

private:
    void ReadParams() override;
    BigDouble CalcTarget() const override;
    void OnEvent() override;
    void AddProgress(const IEventParam* param) override;
    void Check() override;
    CardTaskType Kind() const { return SubTypeAs<CardTaskType>(); }
    /// The parameter that holds the limit, or null for the kinds that have none.
    const char* LimitName() const;
};
