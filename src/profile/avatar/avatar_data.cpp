/*
 * Finds the art of portraits and their frames, and reads and sets the worn ones directly on
 * Game::user. Art that is missing is replaced by that of number 1.
 */
#include "profile/avatar/avatar_data.h"

#include "config/localization.h"
#include "shell/game.h"
#include "shell/res_mgr.h"
#include "shell/user.h"

namespace {

/// The avatars that everyone starts with are the only ones of this quality.
constexpr int kStartingQuality = 2;

}  // namespace

// Looked up by the row's card id, not by the avatar's own id, as the two can differ.
const Sprite* AvatarData::GetIcon() const {
    const Sprite* own = ResMgr::GetPlayerIcon(GetDataCfg().cardId);
    return own ? own : ResMgr::GetPlayerIcon(1);
}

// The text follows the quality, not the row's own description: quality 2 takes the first key and
// other qualities the second, each filled in with the name.
std::string AvatarData::GetDesc() const {
    const bool isFree = GetDataCfg().quality == kStartingQuality;
    return Localization::Format(
        isFree ? "ChangeAvatarDialog_getByDefualt" : "ChangeAvatarDialog_getByWay1", GetName());
}

bool AvatarData::IsChosen() const {
    return GetId() == Game::user->Avatar();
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

bool AvatarFrameData::IsChosen() const {
    return GetId() == Game::user->AvatarFrame();
}

void AvatarFrameData::Choose() const {
    Game::user->SetAvatarFrame(GetId());
}
