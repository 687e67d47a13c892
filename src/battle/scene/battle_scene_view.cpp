/*
 * Lays out the battlefield: two shores, a row of fighters on either side and the bullets between
 * them. OnCreate records where the places are, Show picks the shores and hands the field to the
 * camera, and InitUnits puts units into the views. From then on a side's views are ordered by
 * slot, and OnCardSwap keeps that order true, while the playback finds its fighters by unit
 * through ViewOf.
 */
#include "battle/scene/battle_scene_view.h"

#include "battle/battle_data.h"
#include "battle/battle_mgr.h"
#include "battle/fight/battle_unit.h"
#include "battle/ladder/battle_stage.h"
#include "battle/scene/battle_effects.h"
#include "battle/scene/battle_unit_view.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "modes/island_battle/battle_island.h"
#include "profile/art/art_seting_mgr.h"
#include "shell/game.h"
#include "ui/ui.h"

REGISTER_COMPONENT(BattleSceneView);

namespace {

/// The ladder and the island battles go round this many shores.
constexpr int kTouredScreens = 18;
/// What the two halves of the map cover together.
constexpr Vec2 kMapSize{2640, 1080};
constexpr float kSwapTime = 0.5f;

/// The scale of the map on a screen of this size, where a pixel of the field is a pixel of the
/// page above it.
float MapScale(Vec2 page) {
    // The larger ratio makes the map cover the page, cutting off what is too much. A page of 3960
    // by 1080 gives 1.5 and 1, so the map grows by 1.5 and loses some of its height.
    return std::max(page.x / kMapSize.x, page.y / kMapSize.y);
}

const Sprite* BattleScreen(int id) {
    return Game::artSetingMgr->GetBattleScreenDataById(std::to_string(id))->GetBattleSceneBg();
}

const Sprite* OwnScreen() {
    return Game::artSetingMgr->GetCurChooseBattleScreenData()->GetBattleSceneBg();
}

const Sprite* OnTour(int stage) {
    // Screen ids run from 1 to 18: stage 17 gives 18, and stage 18 starts again at 1.
    return BattleScreen(stage % kTouredScreens + 1);
}

const Sprite* ScreenOf(const PlayerProfileVo& player) {
    return BattleScreen(player.playerAvatarPack.battleScreenId);
}

/// The left and the right shore.
std::pair<const Sprite*, const Sprite*> ScreensFor(BattleFunctionType type, BuildingType building) {
    const Sprite* chosen = OwnScreen();
    const BattleMgr& battle = *Game::battleMgr;
    // Tested before the type, because no opponent's shore is wanted while a team is being
    // arranged.
    if (battle.IsEditTeam()) return {chosen, chosen};
    switch (type) {
        case BattleFunctionType::StageBattle:
            return {chosen, OnTour(Game::battleStage->GetCurId())};
        case BattleFunctionType::IslandBattle:
            return {chosen, OnTour(Game::battleIsland->CurStage())};
        case BattleFunctionType::BuildingBattle: return {chosen, BattleScreen(int(building))};
        // The remaining types set two players against each other, and each side shows the screen
        // from its own profile.
        default: return {ScreenOf(battle.GetLeftPlayer()), ScreenOf(battle.GetRightPlayer())};
    }
}

}  // namespace

// The places are read once, before a swap can move a view, and serve as the fixed positions of the
// slots ever after.
void BattleSceneView::OnCreate() {
    left.root = myUnitViews;
    right.root = oppositeUnitViews;
    for (Side* side : {&left, &right}) {
        for (const Node* view : side->root->Children())
            side->places.push_back(view->LocalPosition());
    }
}

/// Keeps a pixel of the field a pixel of the page above it, whatever the shape of the window.
void BattleSceneView::Update() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec2 page = Scene::Canvas()->Size();
    // Twice the orthographic size is the visible height in world units. A size of 5 and a page
    // 1000 pixels high make a pixel 0.01 units.
    GetNode()->SetScale(2 * camera->OrthographicSize() / page.y);
    mapTf->SetScale(MapScale(page));
}

void BattleSceneView::Show(BattleFunctionType battleFunctionType, BuildingType buildingType) {
    SetActive(true);
    if (Camera* camera = Camera::Main()) camera->SetSubject(GetNode());
    const auto [leftScreen, rightScreen] = ScreensFor(battleFunctionType, buildingType);
    leftRenderer->SetSprite(leftScreen);
    rightRenderer->SetSprite(rightScreen);
    // Sets the scales at once, so the field does not appear with old ones until the next frame.
    Update();
}

void BattleSceneView::Hide() {
    SetActive(false);
    if (Camera* camera = Camera::Main()) camera->SetSubject(nullptr);
}

void BattleSceneView::SlideTo(float x, float seconds) {
    // A slide still under way would go on pulling the field away from the new position.
    Tweens::Kill(fieldTf);
    if (seconds > 0) {
        Tweens::MoveX(fieldTf, x, seconds);
    } else {
        fieldTf->SetLocalPosition({x, 0});
    }
}

void BattleSceneView::InitUnits(const BattleSide& myUnits, const BattleSide& oppositeUnits) {
    InitSide(left, myUnits);
    InitSide(right, oppositeUnits);
}

/// Also undoes the swaps of the last fight.
void BattleSceneView::InitSide(Side& side, const BattleSide& units) {
    // Gathered afresh from the tree, because OnCardSwap reorders this list but not the nodes. Both
    // lists, the views and the places, must reach Fight::kSlots.
    side.views = side.root->GetAllInChildren<BattleUnitView>();
    for (int slot = 0; slot < Fight::kSlots; ++slot) {
        Node* node = side.views[slot]->GetNode();
        // A fight can end in the middle of a swap, whose tween would carry the node off its place
        // again.
        Tweens::Kill(node);
        node->SetLocalPosition(side.places[slot]);
        node->SetSortingOrder(slot);
        side.views[slot]->InitUnit(units[slot]);
    }
}

// Works on the views that InitUnits has gathered, so it has to come after it.
void BattleSceneView::InitBattleUnitDieEffect(int myDieEffectId, int oppositeDieEffectId) {
    for (const bool isLeft : {true, false}) {
        const int id = isLeft ? myDieEffectId : oppositeDieEffectId;
        const auto* effect = Game::artSetingMgr->GetDieEffectDataById(std::to_string(id));
        for (BattleUnitView* view : ViewsOf(isLeft)) {
            view->SetDieEffectName(effect->GetAnimationName());
        }
    }
}

// Changes the left side alone, which is the player's own. The unit goes in first, so that the
// entrance is played by the newcomer.
void BattleSceneView::SetBattleUnit(int posIndex, std::shared_ptr<BattleUnit> unit) {
    left.views[posIndex]->InitUnit(std::move(unit));
    left.views[posIndex]->PlayEntrance();
}

void BattleSceneView::RemoveBattleUnit(int posIndex) {
    left.views[posIndex]->InitUnit(nullptr);
}

void BattleSceneView::StartBattle() {
    for (BattleUnitView* view : AllViews()) view->OnBattleStart();
}

BattleSceneView::Views BattleSceneView::AllViews() const {
    Views all = left.views;
    all.insert(all.end(), right.views.begin(), right.views.end());
    return all;
}

// Units are compared by address, so this must be the very object given to InitUnits or
// SetBattleUnit, not a copy. A unit that is not found is logged and answered with the first view
// of its side, since callers expect a reference.
BattleUnitView& BattleSceneView::ViewOf(const BattleUnit& unit) const {
    const Views& views = ViewsOf(unit.IsMine());
    const auto found = std::ranges::find(views, &unit, &BattleUnitView::GetUnit);
    if (found != views.end()) return **found;
    Log::Error("{} is not on the field", unit.GetName());
    return *views.front();
}

void BattleSceneView::OnCardSwap(bool isLeft, int index1, int index2) {
    Side& side = isLeft ? left : right;
    // After the exchange an index again names whoever belongs in that slot, so the loop can send
    // both nodes to the places of their new indexes. With slots 1 and 3, the fighter from 3 walks
    // to place 1 and is drawn in the order of slot 1.
    std::swap(side.views[index1], side.views[index2]);
    for (const int slot : {index1, index2}) {
        Node* node = side.views[slot]->GetNode();
        Tweens::Kill(node);
        Tweens::Move(node, side.places[slot], kSwapTime);
        node->SetSortingOrder(slot);
    }
}

void BattleSceneView::FireBullet(const Sprite* bulletSp, Vec2 from, Vec2 to, float time) {
    // Taken without a limit, so the pool grows to the largest number of bullets in the air at once
    // and no shot is cut short by another.
    Bullet& bullet = TakeIdle<Bullet>(*bulletRoot);
    bullet.SetBulletSpite(bulletSp);
    bullet.Fly(from, to, time);
}

void BattleSceneView::ClearPassingEffects() {
    HideChildren(*bulletRoot);
    for (BattleUnitView* view : AllViews()) view->ClearPassingEffects();
}
