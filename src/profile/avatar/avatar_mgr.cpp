#include "profile/avatar/avatar_mgr.h"

#include "base/numbers.h"
#include "cards/cards_mgr.h"
#include "shell/game.h"
#include "shell/res_mgr.h"
#include "shell/user.h"

void AvatarMgr::Init() {
    dataAvatarVos = &Game::user->AvatarVos();
    dataAvatarFrameVos = &Game::user->AvatarFrameVos();

    for (const AvatarCfg& row : AvatarCfgMgr::Instance().Dict()) {
        if (row.getWay == 0) AddAvatar(row.id, false);
        avatarDatas.emplace_back(row);
    }
    std::ranges::stable_sort(avatarDatas, {}, [](const AvatarData& avatar) {
        const AvatarCfg& row = avatar.GetDataCfg();
        return std::pair(row.quality, ParseInt(row.cardId).value_or(0));
    });
    for (const AvatarFrameCfg& row : AvatarFrameCfgMgr::Instance().Dict()) {
        if (row.getWay == 0) AddAvatarFrame(row.id, false);
        avatarFrameDatas.emplace_back(row);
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
    dataAvatarVos->Add(avatarId, {avatarId, isNew});
}

const AvatarData* AvatarMgr::GetCurChooseAvatarData() const {
    return GetAvatarDataById(Game::user->Avatar());
}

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
