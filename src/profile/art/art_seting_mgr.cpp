#include "profile/art/art_seting_mgr.h"

#include "shell/game.h"
#include "shell/user.h"

void ArtSetingMgr::Init() {
    dataVo = &Game::user->ArtSetingVo();
    InitDefualtDieEffectDatas();
    InitDefualtBattleScreenDatas();
}

void ArtSetingMgr::InitDefualtDieEffectDatas() {
    for (const ArtDieEffectCfg& row : ArtDieEffectCfgMgr::Instance().Dict()) {
        if (row.getWay == 0) AddDieEffect(row.id, false);
        dieEffectDatas.emplace_back(row);
    }
}

void ArtSetingMgr::InitDefualtBattleScreenDatas() {
    for (const ArtBattleScreenCfg& row : ArtBattleScreenCfgMgr::Instance().Dict()) {
        if (row.getWay == 0) AddBattleScreen(row.id, false);
        battleScreenBgDatas.emplace_back(row);
    }
}

const ArtDieEffectData* ArtSetingMgr::GetCurChooseArtDieData() const {
    const bool hasRow = ArtDieEffectCfgMgr::Instance().GetDataByid(dataVo->dieId);
    return GetDieEffectDataById(hasRow ? dataVo->dieId : "1");
}
