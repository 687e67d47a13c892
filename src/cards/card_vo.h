#pragma once

#include <memory>
#include <vector>

#include "base/fields.h"
#include "cards/card_types.h"
#include "cards/talent/card_talent_vo.h"
#include "rewards/bag/bag_prop_vo.h"

/// The saved record of one card. Public profiles and battle records carry it too.
struct CardVo {
    RECORD(CardVo);
    int FIELD(id);
    int FIELD(skinId);  ///< Equals `id` for the default look; 0 in old saves.
    int FIELD(star);
    int FIELD(level);
    double FIELD(power);  ///< Cached by `Card::UpdateBattlePower`.
    double FIELD(hp);     ///< Carried from fight to fight by some battle modes; 0 is fallen.
    int FIELD(count);     ///< Spare copies beyond the first.
    int FIELD(linkedId);
    int FIELD(linkedLevel);
    int FIELD(linkedMaxLevel);
    int FIELD(linkedStar);  ///< The partner's star.
    bool FIELD(isStarCostLocked);
    // A slot is empty without a record, or with a record that is not equipment.
    std::shared_ptr<BagPropVo> FIELD(weapon);
    std::shared_ptr<BagPropVo> FIELD(cloth);
    std::shared_ptr<BagPropVo> FIELD(ring);
    std::shared_ptr<BagPropVo> FIELD(necklace);
    std::shared_ptr<CardTalentMgrVo> FIELD(talentMgrVo, std::make_shared<CardTalentMgrVo>());

    std::shared_ptr<BagPropVo>& Slot(EquipType slot) {
        switch (slot) {
            case EquipType::Weapon: return weapon;
            case EquipType::Clothing: return cloth;
            case EquipType::Ring: return ring;
            default: return necklace;
        }
    }

    /// A new record in the default look, without equipment or talents.
    static std::shared_ptr<CardVo> Make(int id, int star, int level, int count = 0) {
        auto vo = std::make_shared<CardVo>();
        vo->id = id;
        vo->skinId = id;
        vo->star = star;
        vo->level = level;
        vo->count = count;
        return vo;
    }
};

using CardVoList = std::vector<std::shared_ptr<CardVo>>;

/// A card as a test battle lists it.
struct CardData {
    RECORD(CardData);
    int FIELD(id);
    int FIELD(skinId);
    int FIELD(star);
    int FIELD(level);
};
