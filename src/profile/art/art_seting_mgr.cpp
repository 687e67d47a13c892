/*
 * Ties both wardrobes to the user's record and their config tables, and resolves the chosen death
 * effect.
 */
#include "profile/art/art_seting_mgr.h"

#include "shell/game.h"
#include "shell/user.h"

void ArtSetingMgr::Init() {
    dataVo = &Game::user->ArtSetingVo();
    dieEffects.Init(dataVo->dieEffectVos, ArtDieEffectCfgMgr::Instance().Dict());
    battleScreens.Init(dataVo->battleScreenVos, ArtBattleScreenCfgMgr::Instance().Dict());
}

const ArtDieEffectData* ArtSetingMgr::GetCurChooseArtDieData() const {
    const bool hasRow = ArtDieEffectCfgMgr::Instance().GetDataByid(dataVo->dieId);
    // Only the lookup falls back; the stored id stays as it was.
    return GetDieEffectDataById(hasRow ? dataVo->dieId : "1");
}
