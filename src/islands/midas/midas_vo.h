#pragma once

#include "base/fields.h"

/// When a production doubling runs out. The player has one, and so has each event.
struct MidasVo {
    RECORD(MidasVo);
    int64_t FIELD(endTime);
};
