/*
 * Finds the pictures and skeletons of death effects and battle screens by id, and reads and stores
 * the player's choice through Game::artSetingMgr. Choosing stores the id first and then asks the
 * user for a delayed profile sync.
 */
#include "profile/art/art_data.h"

#include "profile/art/art_seting_mgr.h"
#include "shell/game.h"
#include "shell/res_mgr.h"
#include "shell/user.h"

namespace {

/// Choices made in quick succession reach the server as one.
constexpr int kProfileDelaySeconds = 1;

}  // namespace

// An effect without an icon borrows that of effect 1, and the result is null if that is missing
// too.
const Sprite* ArtDieEffectData::GetIcon() const {
    const Sprite* own = ResMgr::GetDieEffectIconUrl(GetId());
    return own ? own : ResMgr::GetDieEffectIconUrl(1);
}

const SkeletonData* ArtDieEffectData::GetSkeletonRes() const {
    const SkeletonData* own = ResMgr::GetDieEffectData(GetId());
    return own ? own : ResMgr::GetDieEffectData(1);
}

// Compares addresses, not ids. When the stored id has no row, the entry that stands in for it is
// in use although IsChosen is false for it.
bool ArtDieEffectData::IsInUse() const {
    return this == Game::artSetingMgr->GetCurChooseArtDieData();
}

bool ArtDieEffectData::IsChosen() const {
    return GetId() == Game::artSetingMgr->GetCurChooseDieId();
}

void ArtDieEffectData::Choose() const {
    Game::artSetingMgr->SetChooseDieEffectId(GetId());
    Game::user->TrySyncPlayerProfile(kProfileDelaySeconds);
}

const Sprite* ArtBattleScreenData::GetIcon() const {
    return ResMgr::GetBattleScreenIconUrl(GetId());
}

const Sprite* ArtBattleScreenData::GetIconSmall() const {
    // Id "3" asks for "Small3".
    return ResMgr::GetBattleScreenIconUrl("Small" + GetId());
}

const Sprite* ArtBattleScreenData::GetBattleSceneBg() const {
    return ResMgr::GetBattleSceneBg(GetId());
}

bool ArtBattleScreenData::IsInUse() const {
    return this == Game::artSetingMgr->GetCurChooseBattleScreenData();
}

bool ArtBattleScreenData::IsChosen() const {
    return GetId() == Game::artSetingMgr->GetCurChooseBattleScreenId();
}

void ArtBattleScreenData::Choose() const {
    Game::artSetingMgr->SetChooseBattleScreenId(GetId());
    Game::user->TrySyncPlayerProfile(kProfileDelaySeconds);
}
