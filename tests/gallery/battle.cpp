/*
 * Stages the battle pages for the gallery. A battle comes from the player's current ladder stage,
 * either as it is or with the enemy replaced by a fixed crew whose level decides how hard the
 * fight is. The dialogs of victory and defeat are reached by fighting such a duel to its end at
 * skip speed. Teams, counters and saved progress are changed before the page or the scene opens on
 * them.
 */
#include "base/clock.h"
#include "battle/battle_data.h"
#include "battle/battle_mgr.h"
#include "battle/ladder/battle_stage.h"
#include "battle/ladder/instant_battle.h"
#include "battle/playback/battle_play_mgr.h"
#include "battle/scene/battle_scene_view.h"
#include "battle/scene/battle_unit_view.h"
#include "battle/team_vo.h"
#include "cards/global.h"
#include "drive/gallery.h"
#include "islands/building/building_type.h"

namespace {

void ShowLadderBattle() {
    Game::ShowBattleScene(Game::battleStage->GetBattleData(), {}, BuildingType::None);
}

/// Five named captains with all their tricks, a few levels off the player's own.
void ShowDuel(int level, BuildingType prize = BuildingType::None) {
    // A copy, because clearing the enemies in the stage's own data could change the ladder battle
    // for whoever asks for it next.
    const auto battle = std::make_shared<BattleData>(*Game::battleStage->GetBattleData());
    battle->rightCards.clear();
    for (int id : {42, 13, 36, 20, 25}) {
        // The stars are the least that each captain has, so only the level differs from one duel
        // to another.
        battle->rightCards.push_back(CardVo::Make(id, Global::GetCardMinStarById(id), level));
    }
    Game::ShowBattleScene(battle, {}, prize);
}

/// The ends of a fight open with its last frame. The battle's own first frame, which the tap waits
/// for, is the battle page's opening.
void FightToTheEnd() {
    Player::Tap("battleBtnGo");
    Gallery::BeginOpening();
    // Raised once the tap has started the fight. The wait below ends when the fighting stops, with
    // 60 as its limit.
    Game::battlePlayMgr->SpeedRate = BattlePlayMgr::kSkipSpeed;
    Player::WaitUntil([] { return !Game::battleMgr->IsFighting; }, 60);
}

}  // namespace

MID_GAME(Battle) {
    record.battleStageVo.accRum = 5230;
    // The last collection lies three hours back, so there has been time for more rum to gather.
    record.battleStageVo.lastCollectTime = Clock::NowSeconds() - 3 * Clock::kHour;
}

GALLERY_PAGE(BattleListPage_NotStarted) {
    Game::user->Data().battleStageVo.rumStageId = 0;
    UIPage::ShowPage("BattleListPage");
}

GALLERY_PAGE(BattleInfoDialog) {
    UIPage::ShowPage("BattleInfoDialog", Game::battleStage->GetBattleData());
}

GALLERY_PAGE(BattlePage) {
    // Zero is an empty place, so the team goes in without its fourth captain.
    Game::user->BattleTeam()[3] = 0;
    ShowLadderBattle();
}

GALLERY_PAGE(BattlePage_LineUp) {
    ShowDuel(30);
    Player::Tap("searchBtnGo");
}

GALLERY_PAGE(BattlePage_Teams) {
    Game::user->GetTeam(1)->ids = {30, 39, 0, 47, 55};
    ShowLadderBattle();
    Player::Tap("cardBtnGo");
}

GALLERY_PAGE(BattlePage_Fight) {
    ShowDuel(30);
    Player::Tap("battleBtnGo");
    Player::Wait(4);
}

GALLERY_PAGE(BattleSuccessDialog) {
    // At level 1 the crew is weak enough to lose; BattleFailDialog sends the same five at level
    // 120 to win.
    ShowDuel(1);
    FightToTheEnd();
}

GALLERY_PAGE(BattleSuccessDialog_Building) {
    ShowDuel(1, BuildingType::Type2);
    FightToTheEnd();
}

GALLERY_PAGE(BattleFailDialog) {
    ShowDuel(120);
    FightToTheEnd();
}

GALLERY_PAGE(BattleTeamPage) {
    Game::user->GetTeam(1)->ids = Game::user->BattleTeam();
    Game::user->GetTeam(2)->ids = {30, 39, 0, 47, 0};
    UIPage::ShowPage("BattleTeamPage");
}

GALLERY_PAGE(InstantBattleDialog_Paid) {
    Game::battleStage->SetInstantBattleCount(1);
    UIPage::ShowPage("InstantBattleDialog");
}

GALLERY_PAGE(InstantBattleRewardDialog) {
    // The result is filled in by hand, six stages won and one lost, so nothing is fought.
    UIPage::ShowPage(
        "InstantBattleRewardDialog",
        InstantBattleResult{.hour2Rum = 9600,
                            .normalTicketCount = 1,
                            .battleRum = 2140,
                            .successStage = {"3-5", "3-6", "3-7", "3-8", "3-9", "3-10"},
                            .failStage = {"4-1"}});
}

GALLERY_PAGE(BattlePage_Signs) {
    ShowDuel(30);
    const BattleSceneView& field = *Scene::World()->GetInChildren<BattleSceneView>();
    // Places 0 to 3 are used on both sides, so each needs at least four units; ShowDuel gives the
    // enemy five.
    const BattleSceneView::Views& crew = field.ViewsOf(true);
    crew[0]->ShowBuffShield();
    crew[1]->ShowBuffHpShield();
    crew[2]->ShowBuffEffect(BuffType::Stun);
    crew[3]->ShowBuffEffect(BuffType::LinkTogother);
    const BattleSceneView::Views& enemies = field.ViewsOf(false);
    enemies[0]->ShowPowerDown();
    enemies[0]->ShowDamageDown();
    enemies[1]->ShowSkillCharm();
    enemies[1]->ShowDispelBuff();
    using enum BuffType;
    for (BuffType type : {DodgeAttackBack, CritRate, CritValue}) enemies[2]->ShowBuffEffect(type);
    for (BuffType type : {HitRate, ImmunityClearUpEffect, BeSkillDamagedDown}) {
        enemies[3]->ShowBuffEffect(type);
    }
}
