/*
 * Runs one conquest level on the screen. Each frame the controller steps the battlefield, turns
 * its queued events into tips, sounds, blasts and guide calls, and redraws castles, arrows and
 * counters from its state. Castle views keep only an index into the field's castles and pass
 * touches to the controller, which gathers them in the drag and gives the orders to the field. The
 * road and unit layers read the same field through raw pointers, set when a level starts and
 * dropped when it is cleared. The functions at the end let the rest of the game enter the scene,
 * start a level and leave.
 */
#include "modes/conquest/ui/conquest_scene.h"

#include <fmt/format.h>

#include "base/log.h"
#include "engine/animation/tween.h"
#include "engine/scene/time.h"
#include "modes/conquest/level_map.h"
#include "modes/conquest/occupy_battle_mgr.h"
#include "modes/conquest/ui/conquest_guide.h"
#include "modes/minigame/mini_game_scene.h"
#include "shell/analytics.h"
#include "shell/audio_mgr.h"
#include "shell/game.h"
#include "shell/sound_define.h"
#include "shell/tools.h"
#include "ui/ui.h"
#include "ui/widgets/progress_bar.h"

namespace conquest {

REGISTER_COMPONENT(CastleView);
REGISTER_COMPONENT(RoadLayer);
REGISTER_COMPONENT(UnitLayer);
REGISTER_COMPONENT(ArrowMesh);
REGISTER_COMPONENT(GameMgr);

namespace {

// Indexed by the enum's numeric value, so the order must follow `OwnState`, and a new owner needs
// a word here. The words are also parts of sprite names.
constexpr const char* kOwnerNames[] = {"none", "our", "enemy"};
// Indexed by the castle's `buildType` in the same way; the word picks the building's picture.
constexpr const char* kKindNames[] = {"keep", "hall", "fort", "tower"};
constexpr float kReportDelay = 1.5f;
constexpr float kTipRise = 50;
constexpr float kTipSeconds = 0.6f;
constexpr float kRoadWidth = 30;
constexpr float kArrowWidth = 28;
/// The arrows' line is sampled at this step of its flight, flying this fast.
constexpr float kArrowFixedTime = 0.05f;
constexpr float kArrowSpeed = 1000;
constexpr float kBlastSeconds = 0.35f;
/// The tanks' two frames of their driving clips ("mymove", "enermymove") turn this fast.
constexpr float kTankFramesPerSecond = 8;

const char* OwnerName(OwnState owner) {
    return kOwnerNames[static_cast<int>(owner)];
}

void PlaySound(const char* name) {
    AudioMgr::PlaySound(name);
}

}  // namespace

// A castle.

void CastleView::OnCreate() {
    tipText->SetActive(false);
    selectedGo->SetActive(false);
    // The layout's own tip is both the first one in the pool and the template that `ShowTip`
    // clones.
    pool.emplace_back(tipText->GetNode());
}

void CastleView::Bind(GameMgr& owner, int castle) {
    game = &owner;
    index = castle;
    // No castle has a level or count of -1, so the first `Refresh` after this draws everything.
    shownCount = shownLevel = -1;
}

// Runs for each castle every frame. The flags are simply set again, while sprites and texts change
// only when the level, owner or count differs from what is shown.
void CastleView::Refresh(const Castle& castle) {
    upgradeFlag->SetActive(castle.ownState == OwnState::Our && castle.CanLevelUp());
    upgradingGroup->SetActive(castle.isUpgrading);
    if (castle.tower) {
        rangeGo->SetActive(castle.tower->isShowingRange);
        // The mark grows in proportion to the range: a range of 128 gives scale 1, and 256 gives
        // 2.
        rangeGo->SetScale(castle.TowerRange() / 128);
    } else {
        rangeGo->SetActive(false);
    }
    if (castle.level != shownLevel || castle.ownState != shownOwner) {
        shownLevel = castle.level;
        shownOwner = castle.ownState;
        const char* owner = OwnerName(castle.ownState);
        building->SetSprite(fmt::format("Conquest/castle_{}_{}_{}", owner,
                                        kKindNames[static_cast<int>(castle.buildType)],
                                        castle.level));
        lvLabel->SetText(castle.level == Rules::MaxLevel
                             ? Localization::Get("Occupy_max")
                             : Localization::Format("Occupy_lv", castle.level));
        lvbg->SetSprite(fmt::format("Conquest/badge_{}", owner));
        countbg->SetSprite(fmt::format("Conquest/badge_{}", owner));
        // The bar's full mark depends on the level, so it must be redrawn even when the count
        // stays the same: 10 troops fill it at level 1 but only half of it at level 2.
        shownCount = -1;
    }
    if (castle.count != shownCount) {
        shownCount = castle.count;
        countLabel->SetText(std::to_string(castle.count));
        // Full at ten troops per level: 15 troops at level 2 give 15 / 20 = 0.75, and 25 are
        // clamped to 1.
        progressImg->SetValue(
            Clamp01(static_cast<float>(castle.count) / static_cast<float>(castle.level * 10)));
    }
}

void CastleView::ShowTip(int amount) {
    Node* tip = nullptr;
    // A handle may give null, so such entries are dropped until a live tip turns up or the pool
    // runs out; then a new one is cloned.
    while (!pool.empty() && !tip) {
        tip = pool.back().Get();
        pool.pop_back();
    }
    if (!tip) tip = Layout::Clone(*tipText->GetNode());
    tip->SetActive(true);
    tip->SetLocalPosition({0, 0});
    tip->Get<Text>()->SetText("-" + std::to_string(amount));
    // The tip returns to the pool only after its rise, so losses in quick succession each get
    // their own tip instead of cutting the last one short.
    Tweens::MoveY(tip, kTipRise, kTipSeconds).OnComplete([this, tip] {
        tip->SetActive(false);
        pool.emplace_back(tip);
    });
}

void CastleView::ShowAttackAnim() {
    Node* picture = building->GetNode();
    // A hit may land in the middle of the last squash. Without the kill and the reset, the new one
    // would start from a half-squashed building.
    Tweens::Kill(picture);
    picture->SetScale(1);
    Tweens::NewSequence(picture)
        .Append(Tweens::ScaleY(picture, 0.9f, 0.1f))
        .Append(Tweens::ScaleY(picture, 1, 0.1f));
}

void CastleView::SetSelected(bool isSelected) {
    selectedGo->SetActive(isSelected);
}

void CastleView::OnPointerDown(const Touch&) {
    // `game` is null until `Bind`, so touches before that do nothing.
    if (game) game->OnCastlePressed(index);
}

void CastleView::OnPointerUp(const Touch&) {
    if (game) game->OnCastleReleased();
}

void CastleView::OnPointerClick(const Touch&) {
    if (game) game->OnCastleTapped(index);
}

void CastleView::OnPointerEnter(const Touch&) {
    if (game) game->OnCastleEntered(index);
}

void CastleView::OnPointerExit(const Touch&) {
    if (game) game->OnCastleLeft(index);
}

// The roads, the tanks and the shots.

void RoadLayer::Draw(Painter& painter) {
    if (!field) return;
    static constexpr uint16_t kQuad[] = {0, 1, 2, 1, 3, 2};
    const Sprite* road = Theme::FindSprite("Conquest/road");
    const std::vector<PathPoint>& points = field->Points();
    for (int a = 0; a < static_cast<int>(points.size()); ++a) {
        for (int b : points[a].connectedPoints) {
            // Each road is drawn from its lower-numbered end: the one between points 2 and 5 is
            // drawn at a = 2 and skipped at a = 5. A road must therefore be listed at its lower
            // end to appear.
            if (b < a) continue;
            const Vec2 from = points[a].position, to = points[b].position;
            // Half the road's width, at right angles to it: for a road along x this is (0, 15),
            // which makes the quad 30 wide.
            const Vec2 side =
                Vec2{-(to - from).Normalized().y, (to - from).Normalized().x} * (kRoadWidth / 2);
            // The road's picture runs the same along its length, so it stretches end to end.
            const MeshVertex quad[] = {{from + side, {0, 1}},
                                       {from - side, {0, 0}},
                                       {to + side, {1, 1}},
                                       {to - side, {1, 0}}};
            painter.DrawMesh(road, quad, kQuad);
        }
    }
}

void UnitLayer::Draw(Painter& painter) {
    if (!field) return;
    // All tanks share one frame, taken from the clock: at 0.30 s, 2.4 becomes 2 and gives frame 0;
    // at 0.40 s, 3.2 becomes 3 and gives frame 1.
    const int frame = static_cast<int>(Time::Now() * kTankFramesPerSecond) % 2;
    for (const Tank& tank : field->Tanks()) {
        if (!tank.isActive) continue;
        const Sprite* sprite = Theme::FindSprite(
            fmt::format("Conquest/tank_{}_{}_{}", tank.ownState == OwnState::Our ? "our" : "enemy",
                        tank.tankType == TankType::Type1 ? "light" : "heavy", frame));
        if (!sprite) continue;
        // A negative x scale flips the picture, so one set of sprites serves both directions.
        const Vec2 scale{tank.isMirrored ? -0.8f : 0.8f, 0.8f};
        painter.DrawSprite(*sprite, Transform::From(tank.position, 0, scale));
    }
    if (const Sprite* ball = Theme::FindSprite("Conquest/shot")) {
        for (const Shot& shot : field->Shots()) {
            if (shot.isActive)
                painter.DrawSprite(*ball, Transform::From(shot.position, shot.rotation));
        }
    }
    const Sprite* blast = Theme::FindSprite("Conquest/blast");
    // Blasts age here and not in the field's step, so a paused level does not hold them. This
    // comes before the sprite check, so the list empties even when the picture is not found.
    for (Blast& b : blasts) b.age += Time::Delta();
    std::erase_if(blasts, [](const Blast& b) { return b.age > kBlastSeconds; });
    if (!blast) return;
    for (const Blast& b : blasts) {
        // Over its life a blast grows from 0.6 to 1.6 while fading out; halfway it has scale 1.1
        // and alpha 0.5.
        const float grow = 0.6f + b.age / kBlastSeconds;
        painter.DrawSprite(*blast, Transform::From(b.at, 0, {grow, grow}),
                           Color::White().WithAlpha(1 - b.age / kBlastSeconds));
    }
}

std::vector<MeshVertex> ArrowMesh::Build(Vec2 start, Vec2 end, float width) {
    // The centre line of a flight from the castle to the finger, sampled at a fixed step; its
    // pull is across the screen's depth, so on the screen it runs straight.
    std::vector<Vec2> line;
    const float flight = Distance(start, end) / kArrowSpeed;
    // Guards the division when both ends coincide, as when the finger rests on the castle's
    // centre.
    const Vec2 velocity = flight > 0 ? (end - start) / flight : Vec2{};
    for (float t = 0; t <= flight; t += kArrowFixedTime) line.push_back(start + velocity * t);
    line.push_back(end);
    std::vector<MeshVertex> mesh;
    const int n = static_cast<int>(line.size()) - 1;
    if (n <= 0) return mesh;
    const Vec2 along = (line.back() - line.front()).Normalized();
    const Vec2 w = Vec2{along.y, -along.x} * (width / 2);
    // The cube spreads the texture unevenly: with three pieces, u runs 0, 0.04, 0.30, 1, so the
    // piece at the castle takes 4% of the texture and the last one 70%.
    const auto u = [n](int k) {
        const float f = static_cast<float>(k) / static_cast<float>(n);
        return f * f * f;
    };
    for (int i = 0; i < n; ++i) {
        // The order within a piece is start +w, end -w, end +w, start -w. The index pattern in
        // `Draw` relies on it, so change both together.
        mesh.push_back({line[i] + w, {u(i), 0}});
        mesh.push_back({line[i + 1] - w, {u(i + 1), 1}});
        mesh.push_back({line[i + 1] + w, {u(i + 1), 0}});
        mesh.push_back({line[i] - w, {u(i), 1}});
    }
    return mesh;
}

void ArrowMesh::Draw(Painter& painter) {
    const Sprite* strip = Theme::FindSprite("Conquest/arrow");
    const Sprite* head = Theme::FindSprite("Conquest/arrow_head");
    for (Vec2 start : starts) {
        const std::vector<MeshVertex> mesh = Build(start, end, kArrowWidth);
        std::vector<uint16_t> triangles;
        for (uint16_t i = 0; i * 4 < mesh.size(); ++i) {
            // Piece 1 starts at vertex 4 and gives the triangles 4, 5, 6 and 5, 4, 7.
            const uint16_t v = static_cast<uint16_t>(4 * i);
            for (uint16_t index :
                 {v, uint16_t(v + 1), uint16_t(v + 2), uint16_t(v + 1), v, uint16_t(v + 3)}) {
                triangles.push_back(index);
            }
        }
        if (!mesh.empty()) painter.DrawMesh(strip, mesh, triangles);
        // Within one unit of the castle the direction means little, so the head is left out.
        if (head && Distance(start, end) > 1) {
            painter.DrawSprite(*head, Transform::From(end, (end - start).Angle()));
        }
    }
}

// The level.

MiniGameScene& ConquestScene() {
    static MiniGameScene scene("UI/Conquest/OcupyBattle", "occupy_time");
    return scene;
}

void GameMgr::OnCreate() {
    instance = this;
    battleUIPage->SetActive(false);
    infoGo->SetActive(false);
    guide->GetNode()->SetActive(false);
}

void GameMgr::OnDestroy() {
    // Only the registered controller clears the pointer, so destroying an old one after a new one
    // was created keeps the new one.
    if (instance == this) instance = nullptr;
}

// Clears the last level first, so it can be called while one is running. If the level's row or map
// is missing, it stops with no field, and `Update` then does nothing.
void GameMgr::StartLevel(int level) {
    ClearLevel();
    curLevel = level;
    const OcupyStageCfg* cfg = Game::occupyBattleMgr->GetStageCfg(level);
    const std::optional<LevelSpec> spec = LoadLevelMap(level);
    if (!cfg || !spec) {
        Log::Error("The conquest has no level {}", level);
        return;
    }
    levelRun = std::make_unique<Owner>();
    stars = LevelStar::FromCfg(cfg->stars);
    // `memory` belongs to the controller and `ClearLevel` leaves it alone, so the same object is
    // handed to every level's field.
    field = std::make_unique<Battlefield>(
        *spec, level, cfg->time, [](float min, float max) { return Random::Range(min, max); },
        memory, Game::occupyBattleMgr->IsBoostActive());
    roads->field = units->field = field.get();
    units->Clear();
    // Views are made in the field's order, so `castles[i]` must stay the view of the field's
    // castle i; `Update` and `ViewOf` count on it.
    for (int i = 0; i < static_cast<int>(field->Castles().size()); ++i) {
        auto* view =
            Layout::Instantiate<CastleView>("UI/Conquest/ConquestCastle", castlesRoot.Get());
        view->Bind(*this, i);
        view->GetNode()->SetLocalPosition(field->Castles()[i].position);
        view->Refresh(field->Castles()[i]);
        castles.push_back(view);
    }
    isPaused = false;
    isReported = false;
    // -1 makes the `UpdateDisplay` below write all three counters.
    lastTime = lastMyCount = lastOtherCount = -1;
    battleUIPage->SetActive(true);
    titleText->SetText(Localization::Format("Occupy_stage", level));
    UpdateDisplay();
    // The last argument is true when the player already holds stars on this level.
    guide->Start(*this, level, Game::occupyBattleMgr->GetLevelStarCount(level) != 0);

    OccupyBattleMgr& conquest = *Game::occupyBattleMgr;
    EventAnalyticsMgr::LogEvent("occupy_level_start",
                                {{"occupy_stage", level},
                                 {"level_star", conquest.GetLevelStarCount(level)},
                                 {"all_star", conquest.GetAllStarCount()}});
}

void GameMgr::ClearLevel() {
    drag.Clear();
    arrows->starts.clear();
    // Whatever waits on the level, its delayed report among it, goes with it.
    levelRun.reset();
    for (CastleView* view : castles) view->GetNode()->Destroy();
    castles.clear();
    // The layers hold raw pointers, so these go to null before the field is freed; their `Draw`
    // returns early on null.
    roads->field = units->field = nullptr;
    units->Clear();
    field.reset();
    guide->GetNode()->SetActive(false);
    infoGo->SetActive(false);
}

void GameMgr::ShowChapterView() {
    ClearLevel();
    battleUIPage->SetActive(false);
    UIPage::ShowPage("OccupyLevelPage");
}

void GameMgr::Update() {
    if (!field) return;
    // Only the step is held by a pause; events, castles, arrows and counters are still brought up
    // to date.
    if (!isPaused && field->isPlaying) field->Step(Time::Delta());
    ShowEvents();
    for (int i = 0; i < static_cast<int>(castles.size()); ++i)
        castles[i]->Refresh(field->Castles()[i]);
    UpdateArrows();
    UpdateDisplay();
    // The outcome is looked at every frame, and this flag makes sure that it is acted on once.
    if (isReported) return;
    switch (field->outcome) {
        case Battlefield::Outcome::Playing: return;
        case Battlefield::Outcome::Won:
            isReported = true;
            // The level plays on until the report; pausing does not hold it.
            Tweens::Delay(levelRun.get(), kReportDelay, [this] { PassLevel(); });
            return;
        case Battlefield::Outcome::TimeOver: isReported = true; return FailLevel("time_over");
        case Battlefield::Outcome::AllDying: isReported = true; return FailLevel("all_dying");
    }
}

void GameMgr::PassLevel() {
    if (!field) return;
    field->isPlaying = false;
    drag.Clear();
    // The dialog comes before the analytics event because `starCount`, logged below, is the
    // dialog's count of the goals met.
    UIPage::ShowPage("OccupySuccessDialog");
    PlaySound(SoundDefine::BattleWin);
    OccupyBattleMgr& conquest = *Game::occupyBattleMgr;
    EventAnalyticsMgr::LogEvent("occupy_level_pass",
                                {{"occupy_stage", curLevel},
                                 {"level_star", starCount},
                                 {"level_time", field->timeLimit - field->leftTime},
                                 {"all_star", conquest.GetAllStarCount()}});
}

// The reason is logged as given and also picks the text: "time_over" has its own, any other reason
// gets the general one.
void GameMgr::FailLevel(const std::string& reason) {
    drag.Clear();
    UIPage::ShowPage(
        "OccupyFailDialog",
        Localization::Get(reason == "time_over" ? "Occupy_fail_tip_2" : "Occupy_fail_tip"));
    PlaySound(SoundDefine::BattleFail);
    EventAnalyticsMgr::LogEvent("occupy_level_fail",
                                {{"occupy_stage", curLevel}, {"reason", reason}});
}

void GameMgr::ShowEvents() {
    for (const FieldEvent& event : field->TakeEvents()) {
        // Null when the event's castle is negative, hence the checks below.
        CastleView* view = ViewOf(event.castle);
        switch (event.kind) {
            case FieldEvent::TroopLoss:
                if (view) view->ShowTip(event.amount);
                break;
            case FieldEvent::Hit:
                if (view) view->ShowAttackAnim();
                break;
            case FieldEvent::OwnerChanged:
                PlaySound(SoundDefine::Skill_Heal);
                guide->OnOwnerChanged(event.from, event.to);
                break;
            case FieldEvent::UpgradeStarted: guide->OnUpgradeStarted(); break;
            case FieldEvent::UpgradeFinished: guide->OnUpgradeFinished(); break;
            // Nothing to show here; the guide hears of the player's own sending from
            // `OnCastleReleased`.
            case FieldEvent::TanksSent: break;
            case FieldEvent::ShotFired: PlaySound(SoundDefine::NormalAttack); break;
            case FieldEvent::TankDestroyed:
                units->AddBlast(event.at);
                PlaySound(SoundDefine::Skill_Damage2);
                break;
        }
    }
}

// Needs a field, which both callers make sure of. A text is rebuilt only when its number changes,
// and the clock never shows less than zero.
void GameMgr::UpdateDisplay() {
    if (field->leftTime != lastTime) {
        lastTime = field->leftTime;
        leftTimeText->SetText(Tools::FormatTime(std::max(lastTime, 0), false));
    }
    if (field->myCount != lastMyCount) {
        lastMyCount = field->myCount;
        myCountText->SetText(std::to_string(lastMyCount));
    }
    if (field->otherCount != lastOtherCount) {
        lastOtherCount = field->otherCount;
        enermyCountText->SetText(std::to_string(lastOtherCount));
    }
}

// The drag.

void GameMgr::OnCastlePressed(int castle) {
    if (!field || isPaused || !field->isPlaying) return;
    drag.TryAdd(*field, castle, false);
}

void GameMgr::OnCastleEntered(int castle) {
    SetOver(castle);
}

void GameMgr::OnCastleLeft(int castle) {
    if (!field) return;
    // A castle is gathered when the finger leaves it, not when it enters, so one that the finger
    // merely reaches and lifts on is hovered over, not added on the way.
    drag.TryAdd(*field, castle, true);
    SetOver(-1);
}

void GameMgr::SetOver(int castle) {
    // This may also unmark a castle already gathered; `UpdateArrows` marks it again on the next
    // frame.
    if (CastleView* previous = ViewOf(drag.Over())) previous->SetSelected(false);
    drag.SetOver(castle);
    // Without a drag under way, passing over a castle marks nothing.
    if (CastleView* now = ViewOf(castle); now && !drag.Selected().empty()) now->SetSelected(true);
}

void GameMgr::OnCastleReleased() {
    if (!field) return;
    // The marks come off while the drag still knows its castles; once it is empty, `UpdateArrows`
    // returns early and would not remove them.
    for (int castle : drag.Selected()) ViewOf(castle)->SetSelected(false);
    if (CastleView* over = ViewOf(drag.Over())) over->SetSelected(false);
    // A drag that ends during a pause or after the level's end is dropped, and no tanks are sent.
    if (isPaused || !field->isPlaying) return drag.Clear();
    if (const std::optional<std::vector<int>> senders = drag.Release(*field)) {
        guide->OnTanksSent(*senders);
    }
    arrows->starts.clear();
}

void GameMgr::OnCastleTapped(int castle) {
    if (!field || isPaused || !field->isPlaying) return;
    // Real time, so the game's speed does not change how quick two taps must be.
    field->TapCastle(castle, Time::UnscaledNow());
}

void GameMgr::UpdateArrows() {
    arrows->starts.clear();
    if (drag.Selected().empty()) return;
    // The arrows snap to the castle under the finger.
    Vec2 end = castlesRoot->ScreenToLocal(Input::PointerPosition());
    if (drag.Over() >= 0) end = field->Castles()[drag.Over()].position;
    // The end and the starts are in the space of `castlesRoot`, while the mesh is drawn in the
    // arrows' own node, so the two nodes must share one space.
    arrows->end = end;
    for (int castle : drag.Selected()) {
        ViewOf(castle)->SetSelected(true);
        arrows->starts.push_back(field->Castles()[castle].position);
    }
}

// The pause and the information.

void GameMgr::OnPauseClicked() {
    if (!field || !field->isPlaying) return;
    UIPage::ShowPage("OccupyPauseDialog");
}

void GameMgr::OnInfoClicked() {
    infoGo->SetActive(true);
    PausePlay();
    // The panel grows from nothing on each opening, so the size and alpha left by the last one
    // must be reset first.
    infoGo->SetScale(0);
    infoGo->SetAlpha(0);
    Tweens::Scale(infoGo.Get(), 1, 0.3f);
    Tweens::Fade(infoGo.Get(), 1, 0.3f);
}

void GameMgr::OnInfoCloseClicked() {
    infoGo->SetActive(false);
    ResumePlay();
}

void GameMgr::ClosingGuides() {
    guide->Close();
    // Replacing the owner ends what hangs on the old one and leaves a new one for later delayed
    // calls. The level then runs on, even if it was paused.
    levelRun = std::make_unique<Owner>();
    isPaused = false;
}

}  // namespace conquest

// The game's way in and out.

void Game::EnterOccupyBattle() {
    conquest::ConquestScene().Enter("OccupyLevelPage");
    // Asks the scene instead of assuming success, so an entry that did not take place leaves the
    // flag false.
    isPlayingOccupy = conquest::ConquestScene().IsPlaying();
}

void Game::PlayOccupyBattle(int stage) {
    // The view is used without a check, so the scene must have been entered before; without a
    // controller no level starts.
    conquest::ConquestScene().View()->SetActive(true);
    if (auto* game = conquest::ConquestScene().Controller<conquest::GameMgr>())
        game->StartLevel(stage);
}

void Game::ExitOccupyBattle() {
    // The level goes first, so that its delayed report cannot fire after the scene is left. There
    // is no instance if no controller was created.
    if (auto* game = conquest::GameMgr::Instance()) game->ClearLevel();
    conquest::ConquestScene().Exit();
    isPlayingOccupy = false;
}
