#pragma once

#include "base/fields.h"
#include "rewards/prop_type.h"

/// One entry of a bag. A used-up prop keeps its record, at 0.
struct BagPropVo {
    RECORD(BagPropVo);
    PropType FIELD(type);
    double FIELD(count);  ///< For a piece of equipment, its level.
    int FIELD(param);     ///< Which card, piece, skin or look.

    BagPropVo() = default;
    BagPropVo(PropType type, double count, int param = 0)
        : type(type), count(count), param(param) {}
};
