#pragma once

#include "islands/task/task.h"

/// Reach an island of the main voyage.
class ArriveStageTask : public Task {
public:
    std::string GetLongDesc() const override;

private:
    void OnEvent() override;
    void Check() override;
};
