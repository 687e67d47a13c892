/*
 * Visits the new world's current stage, spends talent points there and claims finished stages back
 * on the normal island. The model that islandMgr reports decides which chores may run: ClaimStage
 * and ShouldSetOut need the normal island, ChooseTalent and ShouldComeHome the new world. SetOut
 * notes the time and the day's mark, which the two Should methods compare against later.
 */
#include "config/world_tables.h"
#include "drive/campaign/chores.h"
#include "islands/building/building_mgr.h"
#include "islands/island_mgr.h"
#include "shell/func_type.h"
#include "shell/game.h"
#include "shell/user.h"
#include "world/new_world/new_world_mgr.h"
#include "world/new_world/new_world_stage.h"
#include "world/new_world/new_world_vo.h"

namespace {

/// Of a visit, the most that the bot gives the new world in a day.
constexpr double kSecondsADay = 10 * 60;

NewWorldMgr& World() {
    return *Game::newWorldMgr;
}

// May be null when the record's current stage has no entry.
std::shared_ptr<NewWorldStage> Newest() {
    return World().GetNewWorldStageById(Game::user->NewWorldVo().curStage);
}

/// A boost that raises income beats one that cheapens upgrades, and one for every building beats
/// one for some of them.
double Worth(int boostId) {
    const auto* boost = NewWolrdTalentBoostCfgMgr::Instance().GetDataByID(boostId);
    // An unknown boost is worth nothing, so a known one with any gain wins over it.
    if (!boost) return 0;
    // A boost with produce 2, interval 1 and cost 2 is worth 4, or a third of that if it is tied
    // to a country or manager type.
    const double gain = boost->produce + boost->interval + 0.5 * boost->cost;
    return boost->country || boost->managerType ? gain / 3 : gain;
}

}  // namespace

bool NewWorldChores::ClaimStage() {
    if (!Game::islandMgr->IsNormalModel()) return false;
    for (const auto& stage : World().GetNewWorldStages()) {
        if (stage->GetState() != NewWorldStageState::Finished) continue;
        stage->ClaimRewards();
        return true;
    }
    return false;
}

bool NewWorldChores::ChooseTalent() {
    if (!Game::islandMgr->IsNewWorldModel() || World().GetTalentPoint() <= 0) return false;
    NewWorldStageVo* record = World().GetCurNewWorldStage()->GetDataStageVo();
    for (const auto& talent : record->talents) {
        // Talents are taken in order: with talentLevel at 2, only the entry for level 3 will do.
        if (talent->level != record->talentLevel + 1) continue;
        // On equal worth the first talent wins.
        const bool isFirst = Worth(talent->talentId1) >= Worth(talent->talentId2);
        World().UpgradeTalent(*talent, isFirst ? talent->talentId1 : talent->talentId2);
        return true;
    }
    return false;
}

bool NewWorldChores::ShouldSetOut() const {
    if (!Game::islandMgr->IsNormalModel()) return false;
    if (Game::user->Stage() < CaptainRoomFuncUnLockLevel::NewWorld) return false;
    const auto newest = Newest();
    // lastDay holds the leftTime seen at the last visit, so the bot stays home until that value
    // changes.
    return newest && newest->GetState() == NewWorldStageState::Opened &&
           lastDay != Game::user->NewWorldVo().leftTime;
}

void NewWorldChores::SetOut(double now) {
    // Used without a null check, which relies on ShouldSetOut having just returned true.
    const auto newest = Newest();
    World().SetCurNewWorldStage(newest);
    Game::islandMgr->GotoNewWorldStage(newest->Id(), {});
    lastDay = Game::user->NewWorldVo().leftTime;
    setOutAt = now;
}

bool NewWorldChores::ShouldComeHome(double now) const {
    if (!Game::islandMgr->IsNewWorldModel()) return false;
    // Midnight took the island away.
    if (Game::buildingMgr->Buildings().empty()) return true;
    return Game::islandMgr->taskManager->IsCompletedAllTask() || now - setOutAt >= kSecondsADay;
}

void NewWorldChores::ComeHome() {
    const auto& stage = World().GetCurNewWorldStage();
    // Only a stage with all its tasks done moves on; a visit cut short by the clock does not.
    if (stage && Game::islandMgr->taskManager->IsCompletedAllTask()) World().NextToStage();
    // What the day won is held for the claim at home.
    if (stage && stage->GetState() == NewWorldStageState::Opened) stage->StageEnd();
    // Runs even without a current stage, so the bot gets home in any case.
    Game::islandMgr->GotoNormalStage(false);
}
