#include "base/clock.h"
#include "config/activity_tables.h"
#include "config/localization.h"
#include "drive/gallery.h"
#include "modes/conquest/auto_player.h"
#include "modes/conquest/battlefield.h"
#include "modes/conquest/occupy_battle_mgr.h"
#include "modes/conquest/occupy_battle_vo.h"
#include "modes/conquest/ui/conquest_scene.h"
#include "modes/minigame/activity_schedule.h"
#include "shell/game.h"

namespace {

/// Plays the level for a while with the bot, so that tanks are on the roads and castles changed.
void PlayLevel(int level, float seconds) {
    Game::EnterOccupyBattle();
    UIPage::ClosePage("OccupyLevelPage");
    Game::PlayOccupyBattle(level);
    conquest::GameMgr* game = conquest::GameMgr::Instance();
    if (!game || !game->Field()) return;
    game->ClosingGuides();
    conquest::Battlefield& field = *game->Field();
    conquest::AutoPlayer player(game->Stars());
    for (int step = 0; step < static_cast<int>(seconds / conquest::Battlefield::kStep); ++step) {
        if (step % conquest::AutoPlayer::kStepsPerThought == 0) player.Think(field);
        field.Step(conquest::Battlefield::kStep);
    }
}

}  // namespace

/// The window that runs now, six levels in, the first two with three stars, the first's free
/// reward collected and the third's doubled.
MID_GAME(Conquest) {
    std::vector<ActivityWindow> windows;
    for (const ActivityOcupyStageCfg& row : ActivityOcupyStageCfgMgr::Instance().Dict()) {
        windows.push_back({row.ID, row.startTime, row.endTime});
    }
    const auto window = ActivitySchedule::FindNext(windows, Clock::NowSeconds());
    if (!window || !window->Contains(Clock::NowSeconds())) return;
    OccupyBattleVo& conquest = record.occupyBattleVo;
    conquest.id = window->id;
    conquest.startTime = window->startTime;
    conquest.endTime = window->endTime;
    conquest.isActive = true;
    conquest.unlockedMaxLv = 6;
    conquest.levelStars = {3, 3, 2, 1, 2};
    conquest.star1CollectedRewards = {1};
    conquest.doubleRewardsId = {3};
}

GALLERY_PAGE(OccupyLevelPage) {
    Game::EnterOccupyBattle();
}

/// Far up the ladder: the first chest claimed, the next two waiting, the last two out of reach.
GALLERY_PAGE(OccupyLevelPage_StarTrack) {
    OccupyBattleVo& record = Game::user->OccupyBattleVo();
    record.unlockedMaxLv = 13;
    record.levelStars = {3, 3, 3, 3, 3, 2, 3, 3, 2, 3, 2, 3};
    record.starRewardsCollected = {1};
    Game::EnterOccupyBattle();
}

GALLERY_PAGE(MissionDialog) {
    Game::EnterOccupyBattle();
    UIPage::ShowPage("MissionDialog", 6);
}

GALLERY_PAGE(OccupyTokenBuyDialog) {
    Game::EnterOccupyBattle();
    UIPage::ShowPage("OccupyTokenBuyDialog");
}

GALLERY_PAGE(OccupyBoostBuyDialog) {
    Game::EnterOccupyBattle();
    UIPage::ShowPage("OccupyBoostBuyDialog");
}

GALLERY_PAGE(OccupyPauseDialog) {
    PlayLevel(6, 8);
    UIPage::ShowPage("OccupyPauseDialog");
}

GALLERY_PAGE(OccupySuccessDialog) {
    PlayLevel(1, 1);
    UIPage::ShowPage("OccupySuccessDialog");
}

GALLERY_PAGE(OccupyFailDialog) {
    PlayLevel(3, 1);
    UIPage::ShowPage("OccupyFailDialog", Localization::Get("Occupy_fail_tip_2"));
}

GALLERY_SCENE(OcupyBattle) {
    PlayLevel(12, 14);
}

/// A newcomer at the second level, which shows its guide while it has never been won with a star.
GALLERY_SCENE(OcupyBattle_Guide) {
    OccupyBattleVo& record = Game::user->OccupyBattleVo();
    record.unlockedMaxLv = 2;
    record.levelStars = {3};
    Game::EnterOccupyBattle();
    UIPage::ClosePage("OccupyLevelPage");
    Game::PlayOccupyBattle(2);
}
