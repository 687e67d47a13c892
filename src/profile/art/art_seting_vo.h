#pragma once

#include "base/fields.h"
#include "shell/serialization_dict.h"

/// An owned death effect or battle screen.
struct ArtSetingCellVo {
    RECORD(ArtSetingCellVo);
    std::string FIELD(id);
    bool FIELD(isNew);  ///< Not looked at yet.
};

/// The player's looks in battle: what is chosen and what is owned.
struct ArtSetingVo {
    RECORD(ArtSetingVo);
    std::string FIELD(dieId, "1");
    std::string FIELD(battleScreenId, "1");
    SerializationDict<std::string, ArtSetingCellVo> FIELD(dieEffectVos);
    SerializationDict<std::string, ArtSetingCellVo> FIELD(battleScreenVos);
};
