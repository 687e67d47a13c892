#pragma once

#include "base/fields.h"

/// An owned avatar or avatar frame.
struct AvatarVo {
    RECORD(AvatarVo);
    std::string FIELD(id);
    bool FIELD(isNew);  ///< Not looked at yet.
};
