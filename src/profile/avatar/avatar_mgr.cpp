#include "profile/avatar/avatar_mgr.h"

#include "cards/cards_mgr.h"
#include "config/profile_tables.h"
#include "profile/avatar/avatar_vo.h"
#include "shell/game.h"
#include "shell/user.h"

void AvatarMgr::Init() {
    for (const AvatarCfg& row : AvatarCfgMgr::Instance().Dict()) {
        if (row.getWay == 0) AddAvatar(row.id, false);
    }
    for (const AvatarFrameCfg& row : AvatarFrameCfgMgr::Instance().Dict()) {
        if (row.getWay == 0) AddAvatarFrame(row.id, false);
    }
    for (const auto& card : Game::cardsMgr()->OwnedCards()) {
        AddAvatar(std::to_string(card->GetId()), false);
    }
}

std::string AvatarMgr::GetCardAvatarId(const std::string& cardId) {
    std::string id = cardId;
    for (const AvatarCfg& row : AvatarCfgMgr::Instance().Dict()) {
        if (row.cardId == cardId) id = row.id;
    }
    return id;
}

void AvatarMgr::AddAvatar(const std::string& id, bool isNew) {
    const std::string avatarId = GetCardAvatarId(id);
    Game::user->AvatarVos().Add(avatarId, {avatarId, isNew});
}

void AvatarMgr::AddAvatarFrame(const std::string& id, bool isNew) {
    Game::user->AvatarFrameVos().Add(id, {id, isNew});
}
