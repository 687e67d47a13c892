#include "profile/art/art_seting_mgr.h"

#include "config/profile_tables.h"
#include "profile/art/art_seting_vo.h"
#include "shell/game.h"
#include "shell/user.h"

void ArtSetingMgr::Init() {
    for (const ArtDieEffectCfg& row : ArtDieEffectCfgMgr::Instance().Dict()) {
        if (row.getWay == 0) AddDieEffect(row.id, false);
    }
    for (const ArtBattleScreenCfg& row : ArtBattleScreenCfgMgr::Instance().Dict()) {
        if (row.getWay == 0) AddBattleScreen(row.id, false);
    }
}

const std::string& ArtSetingMgr::GetCurChooseDieId() const {
    return Game::user->ArtSetingVo().dieId;
}

const std::string& ArtSetingMgr::GetCurChooseBattleScreenId() const {
    return Game::user->ArtSetingVo().battleScreenId;
}

void ArtSetingMgr::AddDieEffect(const std::string& id, bool isNew) {
    Game::user->ArtSetingVo().dieEffectVos.Add(id, {id, isNew});
}

void ArtSetingMgr::AddBattleScreen(const std::string& id, bool isNew) {
    Game::user->ArtSetingVo().battleScreenVos.Add(id, {id, isNew});
}
