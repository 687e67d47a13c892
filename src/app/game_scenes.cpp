// Handing the screen from the island to a battle or a full-screen page, and back.

#include "base/log.h"
#include "battle/battle_data.h"
#include "battle/battle_mgr.h"
#include "cards/cards_mgr.h"
#include "cards/global.h"
#include "config/battle_tables.h"
#include "islands/building/building_type.h"
#include "islands/island_mgr.h"
#include "map/camera/scene_camera_controller.h"
#include "modes/island_battle/battle_island.h"
#include "shell/analytics.h"
#include "shell/audio_mgr.h"
#include "shell/battle_screen.h"
#include "shell/game.h"
#include "shell/sound_define.h"
#include "shell/user.h"
#include "ui/guide/guide_arrow.h"
#include "ui/guide/guide_mgr.h"
#include "ui/ui_page.h"

namespace {

/// At this size one world unit is a hundred pixels of the design resolution.
constexpr float kBattleCameraSize = 5.4f;
/// A defeat on the first islands is part of the story, and needs no advice.
constexpr int kLastStageWithoutDefeatGuide = 2;

// A type other than None is named by its number, so the enumerator with value 3 is reported as
// "Type3".
std::string NameOf(BuildingType type) {
    return type == BuildingType::None ? "None" : fmt::format("Type{}", static_cast<int>(type));
}

void ReportBattle(const BattleData& battle, BuildingType buildingType, const std::vector<int>& team,
                  bool isWin) {
    Json cardIds = Json::Array{};
    Json cardDetail = Json::Array{};
    // Ids of zero or less, and ids without a card, are left out of both lists, so the two stay
    // equally long and in team order: {12, 0, 7} gives cardIds [12, 7] when both cards are found.
    for (int id : team) {
        const auto card = id > 0 ? Game::cardsMgr()->GetCardById(id) : nullptr;
        if (!card) continue;
        cardIds.Push(id);
        cardDetail.Push(
            Json::Object{{"id", id}, {"level", card->GetLevel()}, {"star", card->GetStar()}});
    }
    const char* name = isWin ? "battle_success" : "battle_fail";
    AnalyticsMgr::LogEvent(name, "buildingType", NameOf(buildingType));
    EventAnalyticsMgr::LogEvent(name, {{"buildingType", NameOf(buildingType)},
                                       {"battleType", static_cast<int>(battle.battleFunctionType)},
                                       {"battleName", battle.shortTitle},
                                       {"cardDetail", cardDetail},
                                       {"cardIds", cardIds}});
}

}  // namespace

// Works in two halves: the screen is taken at once, and the returned function gives it back when
// the battle ends. That function should run once, since its PopAllPage answers the PushAllPage
// made here.
Game::BattleResult TakeScreenForBattle(Game::BattleResult result) {
    Log::Info("ShowBattleScene");
    SceneCameraController* camera = Game::cameraController;
    // The view has to be read before the lines below overwrite it, as the way back depends on
    // these two values.
    const Vec2 lastPos = camera->CameraPosition();
    const float lastSize = camera->OrthographicSize();

    UIPage::PushAllPage();
    camera->SetEnabled(false);
    camera->SetOrthographicSize(kBattleCameraSize);
    camera->SetCameraPosition({0, 0});
    AudioMgr::PlayBackgroundMusic(SoundDefine::BattleMusic);

    // Captures by copy, because it runs after this function has returned. Of the camera only the
    // pointer is copied, so the camera must outlive the battle.
    return [=](bool isWin) {
        camera->SetOrthographicSize(lastSize);
        // The window may have been resized during the battle, and shows more or less of the sea.
        camera->SetCameraPosition(camera->CheckBounds(lastPos, lastSize));
        camera->SetEnabled(true);
        UIPage::PopAllPage();
        // Before the caller hears of it, since it may go straight into the next battle.
        AudioMgr::PlayBackgroundMusic(SoundDefine::WorldMusic);
        if (result) result(isWin);
    };
}

void Game::ShowBattleScene(std::shared_ptr<BattleData> battleData, BattleResult result,
                           BuildingType buildingType) {
    const bool isIslandBattle = battleData->battleFunctionType == BattleFunctionType::IslandBattle;
    // The battle page edits the team in place.
    std::vector<int>& team = isIslandBattle ? battleIsland->GetTeam() : user->BattleTeam();

    // Building the captures already takes the screen, before the battle is set up. `lastTeam` is a
    // copy of the line-up at the start, while `team` refers to the owner's list, which must live
    // until the battle ends.
    const auto onEnd = [=, &team, lastTeam = team,
                        giveScreenBack = TakeScreenForBattle(std::move(result))](bool isWin) {
        // Read and cleared before the screen goes back, because `result` may start the next battle
        // from there, and clearing the flag later could wipe that battle's own.
        const bool gaveUp = std::exchange(battleMgr->IsClickQuitBattle, false);
        GuideArrow::HideCurGuideArrow();
        giveScreenBack(isWin);
        // A loss at stage 2 passes without advice and one at stage 3 brings it. A battle that the
        // player quit brings none at any stage.
        if (!isWin && !gaveUp && user->Stage() > kLastStageWithoutDefeatGuide) {
            GuideMgr::Instance().CheckGuide(GuideMgr::TriggerKey::Home,
                                            GuideMgr::CheckPoint::BattleFail, true);
        }
        // The comparison minds the order, so {1, 2} turned into {2, 1} is synced too. The battle
        // island's team is not.
        if (team != lastTeam && !isIslandBattle) user->TrySyncPlayerProfile(1);
        ReportBattle(*battleData, buildingType, team, isWin);
    };
    battleMgr->Init(team, battleData, onEnd, buildingType, islandMgr->GetMapThemeType());
    battleMgr->ShowBattle();
}

void Game::ReplayBattle(CardList leftCards, CardList rightCards,
                        std::shared_ptr<BattleData> battleData, BattleResult result) {
    // The screen is taken while the arguments are evaluated, so before Init runs. The cards come
    // ready-made, and the end leads straight to `result`, without the guide, the team sync or the
    // report of a played battle.
    battleMgr->Init(std::move(leftCards), std::move(rightCards), std::move(battleData),
                    TakeScreenForBattle(std::move(result)));
    battleMgr->ShowBattle();
}

void Game::ShowBuildingBattleScene(int isLandId, int index, BuildingType buildingType,
                                   BattleResult result) {
    Log::Info("ShowBuildingBattleScene Stage:{}    index:{} buildingType:{}", isLandId, index,
              NameOf(buildingType));
    const BattleStagesCfg* row = Global::GetBuildingBattleCfg(isLandId, index);
    if (!row) {
        Log::Error("No battle guards building {} of island {}", index, isLandId);
        // The caller hears of a defeat before this function returns, with the camera, pages and
        // music untouched.
        if (result) result(false);
        return;
    }
    const auto battleData = std::make_shared<BattleData>(*row);
    // Must be set before ShowBattleScene, which reads it to pick the team: here the user's battle
    // team.
    battleData->battleFunctionType = BattleFunctionType::BuildingBattle;
    battleData->battleType = BattleType::Normal;
    ShowBattleScene(battleData, std::move(result), buildingType);
}

// Each call needs a later ShowGameIsland, which pops the pages pushed here.
void Game::HideGameIsland() {
    UIPage::PushAllPage();
    islandMgr->HideIsland();
}

void Game::ShowGameIsland() {
    UIPage::PopAllPage();
    islandMgr->ShowIsland();
}
