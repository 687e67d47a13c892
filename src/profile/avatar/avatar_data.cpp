#include "profile/avatar/avatar_data.h"

#include "config/localization.h"
#include "profile/avatar/avatar_mgr.h"
#include "shell/game.h"
#include "shell/res_mgr.h"
#include "shell/user.h"

namespace {

/// The avatars that everyone starts with are the only ones of this quality.
constexpr int kStartingQuality = 2;

}  // namespace

const Sprite* AvatarData::GetIcon() const {
    const Sprite* own = ResMgr::GetPlayerIcon(dataCfg->cardId);
    return own ? own : ResMgr::GetPlayerIcon(1);
}

std::string AvatarData::GetDesc() const {
    const bool isFree = dataCfg->quality == kStartingQuality;
    return Localization::Format(
        isFree ? "ChangeAvatarDialog_getByDefualt" : "ChangeAvatarDialog_getByWay1", GetName());
}

bool AvatarData::IsOwn() const {
    return Game::avatarMgr->IsOwnAvatar(GetId());
}

bool AvatarData::IsNew() const {
    return Game::avatarMgr->IsNewAvatar(GetId());
}

bool AvatarData::IsChosen() const {
    return GetId() == Game::user->Avatar();
}

void AvatarData::RemoveNewTag() const {
    Game::avatarMgr->RemoveAvatarNewTag(GetId());
}

void AvatarData::Grant() const {
    Game::avatarMgr->AddAvatar(GetId(), false);
}

void AvatarData::Choose() const {
    Game::user->SetAvatar(GetId());
}

const Sprite* AvatarFrameData::GetIcon() const {
    const Sprite* own = ResMgr::GetPlayerFrameIcon(GetId());
    return own ? own : ResMgr::GetPlayerFrameIcon(1);
}

const SkeletonData* AvatarFrameData::GetIconSkeleton() const {
    const SkeletonData* own = ResMgr::GetPlayerFrameSkeletonIcon(GetId());
    return own ? own : ResMgr::GetPlayerFrameSkeletonIcon(1);
}

std::string AvatarFrameData::GetDesc() const {
    return Localization::Get(dataCfg->desc);
}

bool AvatarFrameData::IsOwn() const {
    return Game::avatarMgr->IsOwnAvatarFrame(GetId());
}

bool AvatarFrameData::IsNew() const {
    return Game::avatarMgr->IsNewAvatarFrame(GetId());
}

bool AvatarFrameData::IsChosen() const {
    return GetId() == Game::user->AvatarFrame();
}

void AvatarFrameData::RemoveNewTag() const {
    Game::avatarMgr->RemoveAvatarFrameNewTag(GetId());
}

void AvatarFrameData::Grant() const {
    Game::avatarMgr->AddAvatarFrame(GetId(), false);
}

void AvatarFrameData::Choose() const {
    Game::user->SetAvatarFrame(GetId());
}
