#pragma once

#include "base/fields.h"
#include "shell/serialization_dict.h"

/// What has come of asking the player for a rating.
struct RatingVo {
    RECORD(RatingVo);
    bool FIELD(isFiveStarRating);
    SerializationDict<int, int> FIELD(record);  ///< The born days on which we asked.
};
