#pragma once

#include <string>
#include <vector>

#include "base/fields.h"

/// One rolled talent. It never changes once it lies in the bag, so it is passed around by value.
struct CardTalentVo {
    RECORD(CardTalentVo);
    int FIELD(tagId);  ///< Unique within its card; given when the talent enters the bag.
    std::string FIELD(id);
    int FIELD(raityIndex);  ///< 0, 1, 2 for the qualities B, A, S.
    double FIELD(baseValue);
};

/// A talent group: copies of the bag entries in its slots. Only their tags are read back.
struct CardTalentGroupVo {
    RECORD(CardTalentGroupVo);
    int FIELD(index);
    std::vector<CardTalentVo> FIELD(talentVos);
};

/// The battle group chosen for one kind of battle.
struct TalentSetup {
    RECORD(TalentSetup);
    std::string FIELD(key);
    int FIELD(value);
};

/// Everything saved about one card's talents.
struct CardTalentMgrVo {
    RECORD(CardTalentMgrVo);
    int FIELD(buyBagCapacity);
    int FIELD(tagId);  ///< The tag that the next talent receives.
    int FIELD(incomeGroupIndex);
    std::vector<CardTalentVo> FIELD(talentVos);
    std::vector<CardTalentGroupVo> FIELD(talentGroupVos);
    std::vector<TalentSetup> FIELD(battleSetup);
};
