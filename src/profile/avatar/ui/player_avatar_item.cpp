/*
 * Three widgets that draw portraits. PlayerAvatarItem turns ids into a picture, a quality
 * background and a frame. PlayerIconItem feeds it the user's own ids, once when enabled and again
 * at each change event. PlayerAvatar works from a card id alone and needs no avatar row.
 */
#include "profile/avatar/ui/player_avatar_item.h"

#include "base/numbers.h"
#include "cards/cards_mgr.h"
#include "config/card_tables.h"
#include "config/profile_tables.h"
#include "engine/draw/image.h"
#include "engine/layout/layout.h"
#include "modes/arena/player_profile_vo.h"
#include "profile/avatar/avatar_mgr.h"
#include "profile/avatar/ui/avatar_frame_item.h"
#include "shell/game.h"
#include "shell/res_mgr.h"
#include "shell/user.h"
#include "ui/bindings/property_sync.h"

REGISTER_COMPONENT(PlayerAvatarItem);
REGISTER_COMPONENT(PlayerIconItem);
REGISTER_COMPONENT(PlayerAvatar);

namespace {

constexpr std::string_view kNobodysFace = "Cards/anyone";

}  // namespace

void PlayerAvatarItem::SetAvatar(const std::string& id) {
    // The foes of a stage are nobody's avatar, but have a face of their own.
    const CardCfg* foe = CardCfgMgr::Instance().GetDataByID(ParseInt(id).value_or(0));
    // An avatar row takes precedence over a card with the same id. Without this branch a foe's id
    // would be unknown to the avatar list and show its first entry.
    if (foe && !AvatarCfgMgr::Instance().GetDataByID(id)) {
        imgIcon->SetOverrideSprite(ResMgr::GetPlayerIcon(foe->ID));
        return bgProp->SetValue(foe->quality);
    }
    const AvatarData* avatar = Game::avatarMgr->GetAvatarDataById(id);
    // With no avatar to show, the previous picture and background stay.
    if (!avatar) return;
    imgIcon->SetOverrideSprite(avatar->GetIcon());
    bgProp->SetValue(avatar->GetDataCfg().quality);
}

void PlayerAvatarItem::SetAvatarFrame(const std::string& id) {
    avatarFrameItem->SetAvatarFrame(id);
}

void PlayerAvatarItem::Show(const PlayerAvatarPack& looks) {
    SetAvatar(std::to_string(looks.avatarId));
    SetAvatarFrame(std::to_string(looks.avatarFrameId));
}

void PlayerIconItem::OnEnable() {
    // Without a user there is nothing to subscribe to, and the widget keeps still until it is next
    // enabled.
    if (!Game::user) return;
    subscriptions.On(*Game::user, User::Event::AvatarChange, this,
                     &PlayerIconItem::EventAvatarChange);
    subscriptions.On(*Game::user, User::Event::AvatarFrameChange, this,
                     &PlayerIconItem::EventAvatarFrameChange);
    // Drawn once by hand, because changes made while the widget was disabled did not reach it.
    EventAvatarChange();
    EventAvatarFrameChange();
}

void PlayerIconItem::EventAvatarChange() {
    playerAvatarItem->SetAvatar(Game::user->Avatar());
}

void PlayerIconItem::EventAvatarFrameChange() {
    playerAvatarItem->SetAvatarFrame(Game::user->AvatarFrame());
}

void PlayerAvatar::SetAvatar(int id) {
    const auto card = Game::cardsMgr()->GetCardById(id);
    // A card that the game does not know has no head of its own: it shows nobody in particular.
    const Sprite* head = card ? ResMgr::GetPlayerIcon(id) : nullptr;
    // A known card whose picture is missing also gets this face, but keeps the background of its
    // quality.
    headIcon->SetSprite(head ? head : Theme::FindSprite(kNobodysFace));
    headBgProp->SetValue(static_cast<int>(card ? card->GetQulity() : Quality::None));
}

void PlayerAvatar::SetAvatar(const std::string& id) {
    // Text that is not a number is looked up as card 0.
    SetAvatar(ParseInt(id).value_or(0));
}
