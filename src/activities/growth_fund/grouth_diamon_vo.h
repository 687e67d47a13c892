#pragma once

#include "base/fields.h"

/// The growth fund, which is offered in two phases.
struct GrouthDiamonVo {
    RECORD(GrouthDiamonVo);
    bool FIELD(isActive);
    bool FIELD(isBuyed);
    int FIELD(index, 1);  ///< The phase.
    int64_t FIELD(endTime);
    std::vector<int> FIELD(collectedIds);
};
