/*
 * Gathers the name, picture, quality and marks of a prop from whichever source its type has.
 * Equipment and cards come straight from the parameter; other types go through a BagProp, and
 * those that yield a card borrow its portrait. For the rest the picture is chosen in steps: one of
 * the type's own, then that of a random box's row, then the prop's default.
 */
#include "rewards/ui/prop_look.h"

#include "cards/cards_mgr.h"
#include "cards/equip/equip.h"
#include "config/reward_tables.h"
#include "events/event_mgr.h"
#include "profile/art/art_seting_mgr.h"
#include "profile/avatar/avatar_mgr.h"
#include "rewards/bag/bag_prop.h"
#include "shell/game.h"
#include "shell/res_mgr.h"

namespace {

// The name comes from the caller, since a shard of one card wears the card's picture under its own
// name.
PropLook LookOfCard(const Card& card, std::string name) {
    return {.name = std::move(name),
            .icon = card.GetHeadSprite(),
            .quality = static_cast<int>(card.GetQulity()),
            .isPortrait = true};
}

PropLook LookOfEquip(const Equip& equip) {
    return {.name = equip.GetName(),
            .icon = equip.GetIconSprite(),
            .quality = equip.GetQuanlity(),
            .stars = equip.GetStar()};
}

/// The picture that stands in for the one of the prop's row; null where there is none.
const Sprite* OwnIcon(PropType type, int param) {
    // Null outside an event stage, where coins and rum fall back to the prop's usual picture.
    const EventBase* event = Game::IsEventStage() ? &*Game::eventMgr->GetCurEvent() : nullptr;
    const std::string lookId = std::to_string(param);
    switch (type) {
        case PropType::Coin:
        case PropType::PerSecondCoins: return event ? event->GetCoinPropIconSprite() : nullptr;
        case PropType::Rum: return event ? event->GetRumPropIconSprite() : nullptr;
        case PropType::Avatar:
            // The avatar is found by an id derived from the parameter, while the cases below use
            // the parameter as it is.
            return Game::avatarMgr->GetAvatarDataById(AvatarMgr::GetCardAvatarId(lookId))
                ->GetIcon();
        case PropType::AvatarFrame:
            return Game::avatarMgr->GetAvatarFrameDataById(lookId)->GetIcon();
        case PropType::DieEffect:
            return Game::artSetingMgr->GetDieEffectDataById(lookId)->GetIcon();
        case PropType::BattleScreen:
            return Game::artSetingMgr->GetBattleScreenDataById(lookId)->GetIconSmall();
        default: return nullptr;
    }
}

}  // namespace

PropLook PropLook::Of(PropType type, int param) {
    if (type == PropType::Equip) return LookOfEquip(Equip(param));
    if (type == PropType::Card) {
        // A card that the manager does not know is made from its id, so that it can still be
        // drawn.
        const auto known = Game::cardsMgr()->GetCardById(param);
        const auto card = known ? known : std::make_shared<Card>(param);
        return LookOfCard(*card, card->GetName());
    }

    const auto prop = BagProp::Make(type, 0, param);
    if (const auto card = prop->GetCard()) {
        return LookOfCard(*card, IsShardOfOneCard(type) ? prop->GetName() : card->GetName());
    }

    PropLook look{.name = prop->GetName(),
                  .icon = OwnIcon(type, param),
                  .quality = prop->GetQuanlity(),
                  .contry = prop->GetContry(),
                  .managerType = prop->GetManagerType()};
    if (type == PropType::BoxRandomProp) {
        // A box without a row keeps the prop's own quality and gets its picture below.
        if (const BoxPropCfg* box = BoxPropCfgMgr::Instance().GetDataByID(param)) {
            look.icon = ResMgr::GetOtherIcon(box->icon);
            look.quality = box->quality;
        }
    }
    if (!look.icon) look.icon = prop->GetIconSprite();
    return look;
}
