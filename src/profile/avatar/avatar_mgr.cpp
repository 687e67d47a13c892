/*
 * Builds the lists of avatars and frames from the user's records and the config tables, then adds
 * the avatar of each owned card. What is worn is asked of Game::user on each call and looked up in
 * these lists.
 */
#include "profile/avatar/avatar_mgr.h"

#include "base/numbers.h"
#include "cards/cards_mgr.h"
#include "shell/game.h"
#include "shell/res_mgr.h"
#include "shell/user.h"

void AvatarMgr::Init() {
    avatars.Init(Game::user->AvatarVos(), AvatarCfgMgr::Instance().Dict());
    avatars.SortBy([](const AvatarData& avatar) {
        const AvatarCfg& row = avatar.GetDataCfg();
        // Card ids are compared as numbers, since as text "10" would sort before "9". One that
        // does not parse counts as 0.
        return std::pair(row.quality, ParseInt(row.cardId).value_or(0));
    });
    frames.Init(Game::user->AvatarFrameVos(), AvatarFrameCfgMgr::Instance().Dict());
    for (const auto& card : Game::cardsMgr()->OwnedCards()) {
        AddAvatar(std::to_string(card->GetId()), false);
    }
}

// Goes through the whole table, so the last row wins if several name the card. An id that is both
// a card's and an avatar's is taken as the card's.
std::string AvatarMgr::GetCardAvatarId(const std::string& cardId) {
    std::string id = cardId;
    for (const AvatarCfg& row : AvatarCfgMgr::Instance().Dict()) {
        if (row.cardId == cardId) id = row.id;
    }
    return id;
}

void AvatarMgr::AddAvatar(const std::string& id, bool isNew) {
    avatars.Add(GetCardAvatarId(id), isNew);
}

const AvatarData* AvatarMgr::GetCurChooseAvatarData() const {
    return GetAvatarDataById(Game::user->Avatar());
}

// Has no substitute picture, unlike AvatarData::GetIcon, so the result can be null.
const Sprite* AvatarMgr::GetPlayerAvatarIcon() const {
    const AvatarData* avatar = GetCurChooseAvatarData();
    return avatar ? ResMgr::GetPlayerIcon(avatar->GetDataCfg().cardId) : nullptr;
}

const AvatarFrameData* AvatarMgr::GetCurChooseAvatarFrameData() const {
    return GetAvatarFrameDataById(Game::user->AvatarFrame());
}

const Sprite* AvatarMgr::GetPlayerAvatarFrame() const {
    const AvatarFrameData* frame = GetCurChooseAvatarFrameData();
    return frame ? frame->GetIcon() : nullptr;
}
