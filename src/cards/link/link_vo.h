#pragma once

#include "base/fields.h"
#include "shell/serialization_dict.h"

/// What the link service saves.
struct LinkVo {
    RECORD(LinkVo);
    using Levels = SerializationDict<int, int>;
    int FIELD(unLinkCount);
    Levels FIELD(cardLevels);  ///< Card id to the level it had when it was linked.
};
