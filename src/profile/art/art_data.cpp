#include "profile/art/art_data.h"

#include "config/localization.h"
#include "profile/art/art_seting_mgr.h"
#include "shell/game.h"
#include "shell/res_mgr.h"
#include "shell/user.h"

namespace {

/// Choices made in quick succession reach the server as one.
constexpr int kProfileDelaySeconds = 1;

}  // namespace

const Sprite* ArtDieEffectData::GetIcon() const {
    const Sprite* own = ResMgr::GetDieEffectIconUrl(GetId());
    return own ? own : ResMgr::GetDieEffectIconUrl(1);
}

const SkeletonData* ArtDieEffectData::GetSkeletonRes() const {
    const SkeletonData* own = ResMgr::GetDieEffectData(GetId());
    return own ? own : ResMgr::GetDieEffectData(1);
}

std::string ArtDieEffectData::GetDesc() const {
    return Localization::Get(dataCfg->desc);
}

bool ArtDieEffectData::IsInUse() const {
    return this == Game::artSetingMgr->GetCurChooseArtDieData();
}

bool ArtDieEffectData::IsOwn() const {
    return Game::artSetingMgr->IsOwnDieEffect(GetId());
}

bool ArtDieEffectData::IsNew() const {
    return Game::artSetingMgr->IsNewDieEffect(GetId());
}

bool ArtDieEffectData::IsChosen() const {
    return GetId() == Game::artSetingMgr->GetCurChooseDieId();
}

void ArtDieEffectData::RemoveNewTag() const {
    Game::artSetingMgr->RemoveDieEffectNewTag(GetId());
}

void ArtDieEffectData::Grant() const {
    Game::artSetingMgr->AddDieEffect(GetId(), false);
}

void ArtDieEffectData::Choose() const {
    Game::artSetingMgr->SetChooseDieEffectId(GetId());
    Game::user->TrySyncPlayerProfile(kProfileDelaySeconds);
}

const Sprite* ArtBattleScreenData::GetIcon() const {
    return ResMgr::GetBattleScreenIconUrl(GetId());
}

const Sprite* ArtBattleScreenData::GetIconSmall() const {
    return ResMgr::GetBattleScreenIconUrl("Small" + GetId());
}

const Sprite* ArtBattleScreenData::GetBattleSceneBg() const {
    return ResMgr::GetBattleSceneBg(GetId());
}

std::string ArtBattleScreenData::GetDesc() const {
    return Localization::Get(dataCfg->desc);
}

bool ArtBattleScreenData::IsInUse() const {
    return this == Game::artSetingMgr->GetCurChooseBattleScreenData();
}

bool ArtBattleScreenData::IsOwn() const {
    return Game::artSetingMgr->IsOwnBattleScreen(GetId());
}

bool ArtBattleScreenData::IsNew() const {
    return Game::artSetingMgr->IsNewBattleScreen(GetId());
}

bool ArtBattleScreenData::IsChosen() const {
    return GetId() == Game::artSetingMgr->GetCurChooseBattleScreenId();
}

void ArtBattleScreenData::RemoveNewTag() const {
    Game::artSetingMgr->RemoveBattleScreenNewTag(GetId());
}

void ArtBattleScreenData::Grant() const {
    Game::artSetingMgr->AddBattleScreen(GetId(), false);
}

void ArtBattleScreenData::Choose() const {
    Game::artSetingMgr->SetChooseBattleScreenId(GetId());
    Game::user->TrySyncPlayerProfile(kProfileDelaySeconds);
}
