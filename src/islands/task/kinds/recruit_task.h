#pragma once

#include "islands/task/task.h"

enum class RecruitTaskType { Recruit = 1, RecruitSpecific, RecruitTimes };

/// Recruit captains: anywhere, from one kind of recruitment, or so many times.
class RecruitTask : public Task {
public:
    std::string GetLongDesc() const override;
    void GotoFinish() override;

private:
    void ReadParams() override;
    BigDouble CalcTarget() const override;
    void OnEvent() override;
    void AddProgress(const IEventParam* param) override;
    void EventStatutsChagne(const IEventParam* param) override;
    RecruitTaskType Kind() const { return SubTypeAs<RecruitTaskType>(); }

    int recruitType = -1;  ///< No recruitment has this type.
};
