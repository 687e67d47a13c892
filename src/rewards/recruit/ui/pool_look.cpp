/*
 * Ties each kind of pool to a chest picture, a panel picture and a key. One table holds all three,
 * and the lookups read their field from it, turning picture names into sprite names. Nothing is
 * kept between calls.
 */
#include "rewards/recruit/ui/pool_look.h"

#include "config/localization.h"
#include "engine/layout/layout.h"
#include "rewards/ui/prop_look.h"

namespace {

struct PoolPictures {
    const char* chest;
    const char* panel;
    PropType key = PropType::None;
};

// Kinds without a row of their own, `Free` among them, get the driftwood chest and no key. Rows
// with two values leave `key` at `None`.
PoolPictures PicturesOf(RecruitType type) {
    using enum RecruitType;
    switch (type) {
        case Normal: return {"iron", "blue", PropType::NormalRecruitTicket};
        case Premium: return {"gold", "dusk", PropType::PremiumRecruitTicket};
        case Type: return {"jade", "aqua", PropType::SelectRecruitTicket};
        case Nation: return {"jade", "blue", PropType::SelectRecruitTicket};
        case Rum: return {"rum", "dusk"};
        case Stipulate: return {"gold", "plum", PropType::StipulateRecruitTicket};
        case Myth: return {"legend", "red"};
        case EventPeachCity: return {"gold", "red", PropType::EventPeachCityRecruitTicket};
        default: return {"driftwood", "green"};
    }
}

}  // namespace

const Sprite* PoolLook::Chest(RecruitType type, bool isOpen) {
    // `Premium` gives "Recruit/chest_gold", or "Recruit/chest_gold_open" with the lid up.
    return Theme::FindSprite(
        fmt::format("Recruit/chest_{}{}", PicturesOf(type).chest, isOpen ? "_open" : ""));
}

const Sprite* PoolLook::Panel(RecruitType type) {
    return Theme::FindSprite(fmt::format("panel_{}", PicturesOf(type).panel));
}

PropType PoolLook::Key(RecruitType type) {
    return PicturesOf(type).key;
}

const Sprite* PoolLook::PriceIcon(PropType type) {
    return PropLook::Of(type, 0).icon;
}

std::string PoolLook::KeyPrice(std::int64_t held) {
    return Localization::Format("RecruitItem_keyPrice", 1, held);
}
