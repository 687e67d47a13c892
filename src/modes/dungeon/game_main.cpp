/*
 * Plays a dungeon level on screen: the hero is dragged into a room, walks it alone and can then be
 * dragged on. A drop goes from the figure to `GameMain`, which picks the room; the room has its
 * actors met one after another, each calling back when done, and reports when it is passed. Score
 * and key live in the hero figures and are copied from one to the next. Walks, blows and deaths
 * run under the level's `Owner`, which is replaced for each level and ended with the result, while
 * `MeetDungeonActor` decides the numbers.
 */
#include "modes/dungeon/game_main.h"

#include "base/log.h"
#include "base/strings.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "modes/dungeon/dungeon_mgr.h"
#include "shell/analytics.h"
#include "shell/audio_mgr.h"
#include "shell/game.h"
#include "shell/res_mgr.h"
#include "shell/sound_define.h"
#include "ui/ui.h"

REGISTER_COMPONENT(DungeonPlayer);
REGISTER_COMPONENT(DungeonActor);
REGISTER_COMPONENT(DungeonWall);
REGISTER_COMPONENT(GameMain);

namespace {

/// How far short of an enemy the hero stops to strike.
constexpr float kEnemyReach = 150;
/// The drop point stands this far above the figure's feet.
constexpr float kDropHeight = 50;
// Negative because the gate moves down from its resting place.
constexpr float kDoorDrop = -245;
constexpr float kDoorSeconds = 0.2f;
// Used twice for an enemy: from the swing to the hit, and from the hit to the new score.
constexpr float kBlowSeconds = 0.5f;
constexpr float kDeathSeconds = 1;

}  // namespace

// The hero's figures.

void DungeonPlayer::SetScore(int value) {
    score = value;
    countText->SetText(std::to_string(value));
    const bool isDead = value < 0;
    dieSke->SetActive(isDead);
    playerSke->SetActive(!isDead);
    if (!isDead) playerSke->Loop(AnimationIdle);
}

// Score and key are all that passes between figures. The position is left to the caller.
void DungeonPlayer::SyncPlayer(const DungeonPlayer& otherPlayer) {
    SetScore(otherPlayer.GetScore());
    SetKeyVisible(otherPlayer.HasKey());
}

void DungeonPlayer::SetKeyVisible(bool isShow) {
    keyGo->SetActive(isShow);
}

// The key icon's own active flag is the record of the key, written by `SetKeyVisible`. It has to
// read true even on a figure just switched off, because `OnPlayerEnter` copies from one.
bool DungeonPlayer::HasKey() const {
    return keyGo->IsActiveSelf();
}

void DungeonPlayer::Idle() {
    playerSke->SetActive(true);
    dieSke->SetActive(false);
    playerSke->Loop(AnimationIdle);
}

void DungeonPlayer::MoveTo(float xPos, std::function<void()> cb) {
    Node* figure = GetNode();
    const float from = figure->LocalPosition().x;
    // The hero does not walk back. From 100, an enemy at 600 is struck from 450, but for one at
    // 200 the stop at 50 is raised to 100, and the callback follows without a walk.
    const float to = std::max(xPos, from);
    playerSke->Loop(AnimationMove);
    // Time follows from distance, which keeps the pace the same for near and far targets.
    Tweens::Value(gameMain->LevelRun(), from, to, (to - from) / speed,
                  [figure](float x) {
                      figure->SetLocalPosition({x, figure->LocalPosition().y});
                  })
        .SetEase(Ease::Linear)
        .OnComplete([this, cb = std::move(cb)] {
            playerSke->Loop(AnimationIdle);
            cb();
        });
}

void DungeonPlayer::Attack(std::function<void()> cb) {
    GameMain::PlaySound(SoundDefine::NormalAttack);
    playerSke->PlayThenLoop(AnimationAttack, AnimationIdle);
    Tweens::Delay(gameMain->LevelRun(), kBlowSeconds, [cb = std::move(cb)] {
        GameMain::PlaySound(SoundDefine::NormalHit);
        cb();
    });
}

// Does not call the walk's callback, so the room is not reported as passed. The result comes a
// second later.
void DungeonPlayer::OnPlayerDeath() {
    playerSke->SetActive(false);
    dieSke->SetActive(true);
    dieSke->Play("siwang");
    GameMain* main = gameMain;
    Tweens::Delay(main->LevelRun(), kDeathSeconds, [main] { main->ShowResult(false); });
}

void DungeonPlayer::OnBeginDrag(const Touch& touch) {
    if (IsInputEnabled) gameMain->OnPlayerBeginDrag(*this, touch);
}

void DungeonPlayer::OnDrag(const Touch& touch) {
    if (IsInputEnabled) gameMain->OnPlayerDrag(*this, touch);
}

void DungeonPlayer::OnEndDrag(const Touch&) {
    if (IsInputEnabled) gameMain->OnPlayerEndDrag(*this);
}

// One place of a room.

void DungeonActor::Init(const DungeonActorSpec& spec) {
    actorCfg = spec;
    // Everything is switched off first, since the same place serves another actor in the next
    // level.
    for (Node* part : {imgIcon->GetNode(), dieSke->GetNode(), enermySke->GetNode(),
                       trapSke->GetNode(), textGo.Get()}) {
        part->SetActive(false);
    }
    const ActivityDungeonActorCfg* row =
        ActivityDungeonActorCfgMgr::Instance().GetDataByid(spec.id);
    using enum DungeonActorType;
    // A slot that names nothing the game knows stays empty, and the hero walks past it.
    SetActive(spec.type != None && row);
    if (!row || spec.type == None) return;

    const auto label = [this](std::string prefix) {
        // Shows the number as the level writes it, not the parsed float: a gear of 1.5 reads
        // "x1.5".
        showText->SetText(prefix + actorCfg.valueText);
        textGo->SetActive(true);
    };
    switch (spec.type) {
        case Key:
        case Equip:
        case Gear:
            imgIcon->SetSprite(Theme::FindSprite(row->imgIcon));
            imgIcon->SetActive(true);
            if (spec.type == Equip) label("+");
            if (spec.type == Gear) label("x");
            break;
        case Enemy:
            // The figures are shared with the battles, which keep them loaded.
            if (const SkeletonData* data = ResMgr::GetBattleSkeletonData(row->skeletonRes)) {
                lastSkeletonRes = row->skeletonRes;
                enermySke->SetData(data);
            }
            enermySke->SetActive(true);
            enermySke->Loop("daiji");
            label("");
            break;
        case Trap:
            trapSke->SetData(row->skeletonRes);
            trapSke->SetActive(true);
            trapSke->Loop("daiji");
            label("-");
            break;
        case None: break;
    }
}

void DungeonActor::ShowDeath() {
    dieSke->SetActive(true);
    dieSke->Play("siwang");
}

// Walks the hero up to this actor, then applies its effect. `cb` continues the room's walk and
// runs once the actor is dealt with; it is left uncalled when the hero falls.
void DungeonActor::DealPlayerAttack(DungeonPlayer& player, std::function<void()> cb) {
    const Node* figureParent = player.GetNode()->Parent();
    // `MoveTo` works in the space of the figure's parent, so the actor's place is brought there by
    // way of the screen.
    const float x = figureParent->ScreenToLocal(GetNode()->ScreenPosition()).x;
    const bool isEnemy = actorCfg.type == DungeonActorType::Enemy;
    player.MoveTo(isEnemy ? x - kEnemyReach : x, [this, &player, cb = std::move(cb)] {
        const DungeonHero hero{player.GetScore(), player.HasKey()};
        // The same rule that `FindWinningOrder` searches with, so a level found winnable plays out
        // with the same numbers. It is worked out on arrival, from the score and key the figure
        // then has.
        const std::optional<DungeonHero> after = MeetDungeonActor(hero, actorCfg);
        const Owner* run = player.gameMain->LevelRun();
        switch (actorCfg.type) {
            case DungeonActorType::Key:
            case DungeonActorType::Equip:
            case DungeonActorType::Gear:
                imgIcon->SetActive(false);
                textGo->SetActive(false);
                // No test of `after` is needed for these three, as `MeetDungeonActor` gives a hero
                // back for each of them.
                player.SetScore(after->score);
                player.SetKeyVisible(after->hasKey);
                GameMain::PlaySound(SoundDefine::Skill_Heal);
                cb();
                return;
            case DungeonActorType::Enemy:
                enermySke->PlayThenLoop("gongji", "daiji");
                // Runs when the blow lands. The score changes only after another pause, 1 second
                // from the swing in all, so that the enemy is seen to fall first.
                player.Attack([this, &player, after, cb, run] {
                    if (!after) return player.OnPlayerDeath();
                    textGo->SetActive(false);
                    enermySke->SetActive(false);
                    ShowDeath();
                    Tweens::Delay(run, kBlowSeconds, [&player, after, cb] {
                        player.SetScore(after->score);
                        cb();
                    });
                });
                return;
            case DungeonActorType::Trap:
                // The silent trap costs as much, without a bang.
                if (actorCfg.id != "sd") {
                    trapSke->Play("baozha");
                    GameMain::PlaySound(SoundDefine::Skill_Damage2);
                }
                textGo->SetActive(false);
                if (!after) return player.OnPlayerDeath();
                // The explosion plays on for half a second before the trap goes and the walk
                // continues.
                Tweens::Delay(run, kBlowSeconds, [this, &player, after, cb] {
                    player.SetScore(after->score);
                    trapSke->SetActive(false);
                    cb();
                });
                return;
            case DungeonActorType::None: cb(); return;
        }
    });
}

// One room.

void DungeonWall::OnCreate() {
    // The order of the children is the slot order: index 0 is the far end, the last is by the
    // door.
    ators = GetNode()->GetAllInChildren<DungeonActor>();
    initPos = player->GetNode()->LocalPosition();
    gateRest = zhanLanTf->LocalPosition();
}

void DungeonWall::Init(GameMain& main, const std::string& wallCfg) {
    gameMain = &main;
    player->gameMain = &main;
    const DungeonRoomSpec room = ParseDungeonRoom(wallCfg);
    // Slots beyond the room's places are dropped after this warning, so the level would then play
    // differently from what the solver reckons.
    if (room.slots.size() > ators.size()) Log::Warn("DungeonActor 过多");
    for (size_t slot = 0; slot < ators.size(); ++slot) {
        DungeonActor& actor = *ators[slot];
        // Comes before `actor.Init`, which switches the place off again when its actor is unknown.
        actor.SetActive(slot < room.slots.size());
        if (slot < room.slots.size()) actor.Init(room.slots[slot]);
    }
    zhanLanTf->SetActive(room.isLocked);
    // An opened gate was left sunk and hidden, so both its state and its height are restored.
    zhanLanTf->SetLocalPosition(gateRest);
    lockGo->SetActive(room.isLocked);
    player->SetActive(false);
    player->IsInputEnabled = false;
    player->GetNode()->SetLocalPosition(initPos);
}

bool DungeonWall::IsLocked() const {
    return lockGo->IsActiveSelf();
}

bool DungeonWall::IsPlayerInWallArean(const DungeonPlayer& figure) const {
    const Vec2 drop = figure.GetNode()->ScreenPosition() + Vec2{0, kDropHeight};
    // Tests a single raised point of the figure, not its whole outline.
    return GetNode()->ScreenRect().Contains(drop);
}

bool DungeonWall::IsCleared() const {
    // Rooms that the level does not use count as cleared; otherwise a level with fewer rooms than
    // the scene could not be won.
    if (!GetNode()->IsActiveSelf()) return true;
    return std::ranges::all_of(ators, &DungeonActor::IsCleared);
}

void DungeonWall::OpenDoor(std::function<void()> cb) {
    // The lock goes at once, before the gate has sunk, so `IsLocked` is already false during the
    // movement.
    lockGo->SetActive(false);
    // The gate sinks into the floor.
    Tweens::MoveY(zhanLanTf.Get(), gateRest.y + kDoorDrop, kDoorSeconds)
        .OnComplete([this, cb = std::move(cb)] {
            zhanLanTf->SetActive(false);
            cb();
        });
}

// Takes over the hero from the figure that was dropped here and starts the walk. Walking begins
// with the last slot, as in `WalkDungeonRoom`.
void DungeonWall::OnPlayerEnter(DungeonPlayer& lastPlayer) {
    player->SetActive(true);
    player->Show();
    // Dropped back into its own room: the figure only needs to show again where it stood, and
    // nothing is fought twice.
    if (&lastPlayer == &*player) return;
    player->GetNode()->SetLocalPosition(initPos);
    player->SyncPlayer(lastPlayer);
    // Off until `DealAttacks` is through, so the hero cannot be dragged out in the middle of a
    // walk.
    player->IsInputEnabled = false;
    DealAttacks(static_cast<int>(ators.size()) - 1);
}

// Handles one actor and calls itself from that actor's callback with the next lower slot. A room
// with nothing left passes at once.
void DungeonWall::DealAttacks(int slot) {
    // From the door to the far end: the last slot first.
    while (slot >= 0 && ators[slot]->IsCleared()) --slot;
    if (slot < 0) {
        player->IsInputEnabled = true;
        gameMain->OnWallPass(*this);
        return;
    }
    DungeonActor& actor = *ators[slot];
    actor.DealPlayerAttack(*player, [this, &actor, slot] {
        // Switched off before going on, because the pass at the end asks whether every place is
        // cleared.
        actor.SetActive(false);
        DealAttacks(slot - 1);
    });
}

// The level.

void GameMain::OnCreate() {
    walls = GetNode()->GetAllInChildren<DungeonWall>();
    for (DungeonPlayer* figure : GetNode()->GetAllInChildren<DungeonPlayer>()) {
        figure->gameMain = this;
    }
}

void GameMain::Init(int score, const std::string& wallsCfg) {
    // Ends what is left of the previous level before the new owner is made, so old animations do
    // not carry on into this one.
    EndLevelRun();
    levelRun = std::make_unique<Owner>();
    isOver = false;

    movePlayer->SetActive(false);
    enterPlayer->SetActive(true);
    enterPlayer->Show();
    enterPlayer->Idle();
    enterPlayer->SetScore(score);
    enterPlayer->SetKeyVisible(false);
    // Stays off until `StartGame`.
    enterPlayer->IsInputEnabled = false;

    // Each room reads its own part of the level.
    const std::vector<std::string> parts = Split(wallsCfg, '-');
    for (size_t index = 0; index < walls.size(); ++index) {
        // Rooms are matched to the text by index: with "a-b", the first two are used and the rest
        // are switched off.
        walls[index]->SetActive(index < parts.size());
        if (index < parts.size()) walls[index]->Init(*this, parts[index]);
    }
    const int level = Game::dungeonMgr->CurLevel();
    guideGo->SetActive(level == 1);
    levelText->SetText(Localization::Format("GameMain_level", level));
}

void GameMain::StartGame() {
    EventAnalyticsMgr::LogEvent("knife_stage_start");
    enterPlayer->IsInputEnabled = true;
}

// The hero stands at the entrance or in one room, so the first active figure is the one. Null when
// no figure is active.
DungeonPlayer* GameMain::HeroFigure() const {
    if (enterPlayer->GetNode()->IsActiveSelf()) return &*enterPlayer;
    for (DungeonWall* wall : walls) {
        if (wall->GetNode()->IsActiveSelf() && wall->Player().GetNode()->IsActiveSelf()) {
            return &wall->Player();
        }
    }
    return nullptr;
}

void GameMain::OnPlayerBeginDrag(DungeonPlayer& player, const Touch& touch) {
    player.Hide();
    movePlayer->SetActive(true);
    movePlayer->Show();
    movePlayer->Idle();
    movePlayer->SyncPlayer(player);
    const Vec2 figure = player.GetNode()->ScreenPosition();
    // Keeps the grip: a figure at (300, 200) touched at (310, 240) gives (-10, -40), and a touch
    // moved to (500, 240) puts it at (490, 200) without a jump.
    dragOffset = figure - touch.position;
    movePlayer->GetNode()->SetWorldPosition(figure);
}

void GameMain::OnPlayerDrag(DungeonPlayer&, const Touch& touch) {
    movePlayer->GetNode()->SetWorldPosition(touch.position + dragOffset);
}

// A drop has three outcomes: an unlocked room is entered, a locked one is opened and entered if
// the hero has a key, and otherwise the figure reappears where it was. Where rooms overlap on
// screen, the later one in the list wins.
void GameMain::OnPlayerEndDrag(DungeonPlayer& player) {
    DungeonWall* target = nullptr;
    for (DungeonWall* wall : walls) {
        if (wall->GetNode()->IsActiveSelf() && wall->IsPlayerInWallArean(*movePlayer))
            target = wall;
    }
    movePlayer->SetActive(false);
    if (target && !target->IsLocked()) {
        // Before `OnPlayerEnter`, which switches this same figure on again when it was dropped in
        // its own room.
        player.SetActive(false);
        target->OnPlayerEnter(player);
        guideGo->SetActive(false);
    } else if (target && player.HasKey()) {
        movePlayer->SetActive(true);
        // The key is spent before the door opens, so that `SyncPlayer` does not carry it into the
        // room.
        player.SetKeyVisible(false);
        player.IsInputEnabled = false;
        // The gate's movement is not started under `LevelRun`, so it can finish after the level
        // has ended. The handle to the run tells, and the hero then does not enter.
        target->OpenDoor([this, &player, target, run = Handle<Owner>(levelRun.get())] {
            if (!run) return;
            movePlayer->SetActive(false);
            player.SetActive(false);
            player.IsInputEnabled = true;
            target->OnPlayerEnter(player);
        });
    } else {
        player.Show();
    }
}

void GameMain::OnWallPass(DungeonWall&) {
    // Asks all rooms, not just the one passed: the level is won when nothing is left in any of
    // them.
    if (std::ranges::all_of(walls, &DungeonWall::IsCleared)) ShowResult(true);
}

void GameMain::ShowResult(bool isSuccess) {
    // Only the first result counts: giving up while a room is being walked stops the walk.
    if (isOver) return;
    isOver = true;
    // Ends the run for a win as well as a loss, so that no later blow or death reaches a level
    // that is decided.
    EndLevelRun();
    if (isSuccess) {
        UIPage::ShowPage("DungeonChallengeSuccessDialog");
        EventAnalyticsMgr::LogEvent("knife_challenge_pass", "knife_stage",
                                    Game::dungeonMgr->CurLevel());
    } else {
        UIPage::ShowPage("DungeonChallengeFailDialog");
    }
    PlaySound(isSuccess ? SoundDefine::BattleWin : SoundDefine::BattleFail);
}

void GameMain::EndLevelRun() {
    // The run may be ending from within one of its own callbacks: it goes at the next frame.
    if (!levelRun) return;
    endedRun = std::move(levelRun);
    // Delayed under `this`, as a delay under the ended run would go with it. `levelRun` is already
    // empty here, so a second call does nothing until `Init` makes a new one.
    Tweens::Delay(this, 0, [this] { endedRun.reset(); });
}

// Giving up counts as a loss and takes the same path, which ignores the tap once a result stands.
void GameMain::OnHomeClicked() {
    ShowResult(false);
}

void GameMain::PlaySound(const std::string& soundUrl) {
    AudioMgr::PlaySound(soundUrl);
}
