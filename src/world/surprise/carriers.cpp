/*
 * Runs the map carriers of surprise gifts, each built on first use and then reused. The manager
 * starts a carriage or a flying boat through a static Show, tweens drive it along its route, and a
 * tap goes back to the manager to pay or to open a dialog. A route that ends untapped calls
 * HideSupriseReward, which in turn calls the static Hide of both carriers. Roads and flight path
 * are static and must be set before Show.
 */
#include "world/surprise/carriers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/log.h"
#include "base/random.h"
#include "engine/animation/skeleton.h"
#include "engine/layout/layout.h"
#include "engine/layout/layout_attributes.h"
#include "engine/scene/camera.h"
#include "engine/scene/collider.h"
#include "islands/island_mgr.h"
#include "map/building_info_view.h"
#include "map/input/platform_click.h"
#include "shell/analytics.h"
#include "shell/audio_mgr.h"
#include "shell/game.h"
#include "shell/res_mgr.h"
#include "shell/sound_define.h"
#include "world/surprise/suprise_reward_mgr.h"

REGISTER_COMPONENT(Carriage);
REGISTER_COMPONENT(FlyBoart);
REGISTER_COMPONENT(CarriageRoads);
REGISTER_COMPONENT(SupriseRewardSupply);

namespace {

constexpr float kCoinBurstScale = 0.5f;
/// A piece of causeway is drawn a little longer than this, so that the pieces meet.
constexpr float kPieceLength = 2.6f;
/// Pieces are drawn along the map's rows, which fall this steeply to the right.
const float kDrawnDegrees = std::atan2(-5.25f, 6.72f) * 180 / std::numbers::pi_v<float>;
// These must match clip names in the carriers' skeletons. The first plays once, the second loops
// on the way, and the end of the third is what reports the route as finished.
constexpr const char* kAppear = "chuxian";
constexpr const char* kMove = "zou";
constexpr const char* kVanish = "xiaoshi";

// Two roads down the channels between the islets, each with two stops between its ends.
const std::vector<Vec2> kRoad0{{-4.9f, 11.19f}, {0.05f, 7.84f}, {6.63f, 2.65f}, {16.07f, -5.44f}};
const std::vector<Vec2> kRoad1Upwards{
    {10.16f, -10.1f}, {3.58f, -4.45f}, {-3.04f, 0.7f}, {-11.5f, 7.29f}};

// Filled by MakeOnce through a reference; while a handle is empty, the next Show tries to build
// the carrier again.
Handle<Node> carrige;
Handle<Node> flyBoart;

/// Made once, under the island, from its template; null without an island to stand on.
template <class Carrier>
Carrier* MakeOnce(Handle<Node>& carrier, const Prefab& prefab) {
    if (!carrier) {
        Node* root = Game::islandMgr->IslandRoot();
        // Leaves the handle empty, so a later call can succeed once an island stands.
        if (!root) return nullptr;
        carrier = prefab.Instantiate(root, false);
        if (!carrier) return nullptr;
    }
    return carrier->Get<Carrier>();
}

// Never builds anything, so hiding a carrier that was never shown costs nothing.
template <class Carrier>
Carrier* Existing(const Handle<Node>& carrier) {
    return carrier ? carrier->Get<Carrier>() : nullptr;
}

}  // namespace

// The carriage

void Carriage::Configure(LayoutAttributes& attributes) {
    // Must stay above zero, because Move divides the route's length by it.
    attributes.Read("movePerSecond", movePerSecond);
}

void Carriage::ClearPaths() {
    paths.clear();
}

void Carriage::AddPath(std::vector<Vec2> points) {
    paths.push_back(std::move(points));
}

// The arguments are ignored: the points are offset by centerPos, which is zero. Clearing first
// keeps exactly two roads however often this is called.
void Carriage::SetCenterPoint(Vec2, float, float) {
    ClearPaths();
    const auto around = [](std::vector<Vec2> points) {
        for (Vec2& point : points) point = centerPos + point;
        return points;
    };
    AddPath(around(kRoad0));
    std::vector<Vec2> road1 = around(kRoad1Upwards);
    // Stored from the top, like the first road, so that running both the same way round goes
    // down one and back up the other.
    std::ranges::reverse(road1);
    AddPath(std::move(road1));
}

Carriage* Carriage::Find() {
    return Existing<Carriage>(carrige);
}

bool Carriage::Show() {
    if (paths.size() < 2) {
        Log::Warn("没有设置路径");
        return false;
    }
    Carriage* carriage = MakeOnce<Carriage>(carrige, ResMgr::GetMapPrefab("BattleScene/Carriage"));
    if (!carriage) return false;
    carriage->GetNode()->SetActive(true);
    const bool isReverse = Random::Value() < 0.5f;
    // The second leg starts from the first one's callback and reads paths[1] only then, so both
    // roads must still be there. With isReverse false the carriage goes down from (-4.9, 11.19) to
    // (16.07, -5.44), then up from (10.16, -10.1) to (-11.5, 7.29).
    carriage->Move(paths[0], isReverse, [carriage, isReverse] {
        carriage->Move(paths[1], !isReverse, [] { Game::supriseRewardMgr->HideSupriseReward(); });
    });
    isMultipleChance = Random::Value() < MultipleChance;
    carriage->SetTappable(true);
    return true;
}

// Kills both tweens, since either could otherwise carry the trip on, and clears isStopped because
// IsRunning stays true while it is set. Only the skeleton's node is switched off; the carriage's
// own node stays active.
void Carriage::Hide() {
    Carriage* carriage = Find();
    if (!carriage) return;
    carriage->move.Kill();
    carriage->delay.Kill();
    carriage->isStopped = false;
    carriage->SetTappable(false);
    carriage->StopMove();
}

void Carriage::SetTappable(bool isTappable) {
    platformClick->Interactable = isTappable;
    boxCollider2D->SetEnabled(isTappable);
}

void Carriage::Move(std::vector<Vec2> points, bool isReverse, std::function<void()> cb) {
    // Without a segment to drive, the leg counts as done at once. Past this line the route has at
    // least two points, which route[1] and PlaceAt rely on.
    if (points.size() < 2) return cb();
    if (isReverse) std::ranges::reverse(points);
    route = std::move(points);
    // Running totals of the distance. The first road gives about {0, 5.98, 14.36, 26.79}; at 2
    // units a second that is some 13.4 seconds of driving, plus three stops of 5 seconds.
    reachedAt = {0};
    for (size_t i = 1; i < route.size(); ++i) {
        reachedAt.push_back(reachedAt.back() + Distance(route[i - 1], route[i]));
    }
    const float length = reachedAt.back();

    // Must come before UpdateDir, which compares the next point with where the node stands now.
    GetNode()->SetWorldPosition(route.front());
    feshSke->PlayThenLoop(kAppear, kMove);
    feshSke->GetNode()->SetActive(true);
    move.Kill();
    delay.Kill();
    isStopped = false;

    UpdateDir(route[1]);
    // Waypoint 0 is the start, where the carriage does not pause.
    nextWaypoint = 1;
    // The tweens' own ease: the carriage sets off briskly and slows towards the end of the road.
    move = Tweens::Value(this, 0, length, length / movePerSecond, [this](float distance) {
               PlaceAt(distance);
           }).OnComplete([this, cb = std::move(cb)] {
        // The end of the road is a stop too, before the carriage drives off.
        isStopped = true;
        delay = Tweens::Delay(this, kStopSeconds, [this, cb] {
            isStopped = false;
            feshSke->Play(kVanish, cb);
        });
    });
}

void Carriage::PlaceAt(float distance) {
    // A loop, because one long frame can pass several waypoints. The last waypoint is left out:
    // StopAt reads the point after its own, and the end of the road is handled when the tween
    // completes.
    while (nextWaypoint + 1 < route.size() && distance >= reachedAt[nextWaypoint]) {
        StopAt(nextWaypoint++);
    }
    const size_t segment = std::min(nextWaypoint, route.size() - 1);
    const float from = reachedAt[segment - 1];
    const float span = reachedAt[segment] - from;
    // At distance 10 on the first road, the segment starts at 5.98 and spans 8.38, so the share is
    // 0.48. Two equal points give a span of zero, which would divide by zero, so the share becomes
    // 1.
    const float share = span > 0 ? std::clamp((distance - from) / span, 0.0f, 1.0f) : 1.0f;
    GetNode()->SetWorldPosition(Lerp(route[segment - 1], route[segment], share));
}

void Carriage::StopAt(size_t waypoint) {
    UpdateDir(route[waypoint + 1]);
    // Freezes the tween instead of killing it, so that the distance and the ease resume where they
    // stopped.
    move.SetTimeScale(0);
    isStopped = true;
    delay = Tweens::Delay(this, kStopSeconds, [this] {
        isStopped = false;
        move.SetTimeScale(1);
    });
}

void Carriage::StopMove() {
    feshSke->GetNode()->SetActive(false);
}

void Carriage::UpdateDir(Vec2 nextPoint) {
    // The carriage is drawn heading right.
    Node* body = feshSke->GetNode();
    // The size comes from y because x turns negative when facing left: a scale of (-0.8, 0.8)
    // still gives 0.8.
    const float size = std::abs(body->Scale().y);
    const bool isRight = nextPoint.x > GetNode()->WorldPosition().x;
    body->SetScale({isRight ? size : -size, size});
}

void Carriage::ShowCollectEffect() {
    coinEffect->Play(kCoinBurstScale);
    AudioMgr::PlaySound(SoundDefine::CollectCoin);
}

void Carriage::OnClicked() {
    SupriseRewardMgr& surprise = *Game::supriseRewardMgr;
    // The dialog leaves the carriage driving and its claim ends the gift later; the other branch
    // pays and ends the gift here.
    if (isMultipleChance) {
        surprise.ShowSupriseRewardDialog();
    } else {
        ShowCollectEffect();
        surprise.CollectCarriageRewards();
        surprise.HideSupriseReward();
    }
    EventAnalyticsMgr::LogEvent("map_object_click", "object_id", "Carriage");
}

// The roads

void CarriageRoads::Lay(const std::vector<std::vector<Vec2>>& roads) {
    // Only adds clones and removes none, so laying the same roads twice doubles them.
    for (const std::vector<Vec2>& road : roads) {
        for (size_t i = 0; i < road.size(); ++i) {
            Layout::Clone(*stop, GetNode())->SetWorldPosition(road[i]);
            if (i == 0) continue;
            const Vec2 from = road[i - 1];
            const Vec2 way = road[i] - from;
            // Rounds up so that pieces never lie further apart than kPieceLength. A stretch of
            // 5.98 needs 3 pieces, centred at 1/6, 1/2 and 5/6 of the way.
            const int pieces = std::max(1, int(std::ceil(way.Length() / kPieceLength)));
            const float degrees = std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>;
            for (int n = 0; n < pieces; ++n) {
                Node* laid = Layout::Clone(*piece, GetNode());
                laid->SetWorldPosition(Lerp(from, road[i], (float(n) + 0.5f) / float(pieces)));
                // Turns by the difference from the drawn slope of about -38 degrees: a stretch
                // falling at -34.1 is turned by 3.9.
                laid->SetRotation(degrees - kDrawnDegrees);
            }
        }
    }
}

// The flying boat

void FlyBoart::Configure(LayoutAttributes& attributes) {
    attributes.Read("movePerSecond", movePerSecond);
}

void FlyBoart::SetBoartPath(Vec2 start, Vec2 end) {
    startPos = start;
    endPos = end;
}

FlyBoart* FlyBoart::Find() {
    return Existing<FlyBoart>(flyBoart);
}

// Also true while the boat appears or vanishes, since its node stays active until Hide.
bool FlyBoart::IsShowing() {
    return flyBoart && flyBoart->IsActiveSelf();
}

void FlyBoart::Show() {
    FlyBoart* boat = MakeOnce<FlyBoart>(flyBoart, ResMgr::GetMapPrefab("BattleScene/FlyBoart"));
    if (!boat) return;
    boat->GetNode()->SetActive(true);
    // An earlier flight would otherwise go on moving the node while the appearing clip plays at
    // the start.
    boat->move.Kill();
    boat->GetNode()->SetWorldPosition(startPos);
    boat->flySke->Play(kAppear, [boat] {
        boat->flySke->Loop(kMove);
        boat->Move(startPos, endPos);
    });
}

void FlyBoart::Hide() {
    if (FlyBoart* boat = Find()) {
        boat->move.Kill();
        boat->GetNode()->SetActive(false);
    }
}

void FlyBoart::Move(Vec2 start, Vec2 end) {
    GetNode()->SetWorldPosition(start);
    move.Kill();
    // The duration follows from the distance: at 0.1 units a second, 10 units take 100 seconds.
    move = Tweens::MoveWorld(GetNode(), end, Distance(start, end) / movePerSecond)
               .SetEase(Ease::Linear)
               .OnComplete([this] {
                   flySke->Play(kVanish, [] { Game::supriseRewardMgr->HideSupriseReward(); });
               });
}

void FlyBoart::OnClicked() {
    EventAnalyticsMgr::LogEvent("map_object_click", "object_id", "FlyBoart");
    Game::supriseRewardMgr->ShowSupriseRewardDialog();
}

// The supply crate

SupriseRewardSupply* SupriseRewardSupply::CreateSupriseRewardSupply(const std::string& strRes) {
    // The index operator adds an empty handle for a new kind, and MakeOnce fills that same entry
    // by reference. If building fails, the entry stays empty and the next call tries again.
    return MakeOnce<SupriseRewardSupply>(dictPool[strRes], ResMgr::GetSupriseRewardSupply(strRes));
}

void SupriseRewardSupply::Appear() {
    const Camera* camera = Camera::Main();
    // Checked before the crate is activated, so that none is shown without a route.
    if (!camera) return Log::Warn("No camera to cross");
    const Rect view = camera->VisibleRect();
    GetNode()->SetActive(true);
    move.Kill();
    GetNode()->SetWorldPosition(view.min);
    // The corners are read once, so moving the camera during the crossing does not bend the path.
    move = Tweens::MoveWorld(GetNode(), view.max, kCrossingSeconds)
               .SetEase(Ease::Linear)
               .OnComplete([this] { MoveComplete(); });
}

void SupriseRewardSupply::Disappear() {
    move.Kill();
    GetNode()->SetActive(false);
}

void SupriseRewardSupply::OnSupplyClicked() {
    Game::supriseRewardMgr->ShowSupriseRewardDialog();
}

void SupriseRewardSupply::MoveComplete() {
    // Out of view, it would otherwise stand at the corner until the next crossing.
    Disappear();
    Game::supriseRewardMgr->HideSupriseReward();
}
