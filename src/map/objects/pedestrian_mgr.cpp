/*
 * Sends pedestrians to and fro along paths and lets them chat when they meet. `StartWalk` dresses
 * those not yet under way and puts them on a path with an end near them; from then on each moves
 * itself in `Update`. `Tick` looks for pairs that are close and calls `Talk` on both, which halts
 * their steps until a timer ends the chat.
 */
#include "map/objects/pedestrian_mgr.h"

#include "base/random.h"
#include "engine/layout/layout.h"
#include "engine/scene/time.h"

REGISTER_COMPONENT(MapObjectPedestrian);

namespace {

/// A costume is a skeleton, and the first part of the names of its clips.
constexpr std::string_view kCostumes[] = {"guangtou", "lvmao", "nongmin"};
constexpr float movePerSecond = 0.5f;

// Distances are compared squared: 5 reaches about 2.24 units, and 0.8 below about 0.89.
constexpr float kPathReachSqr = 5;
constexpr float kMeetingCheckSeconds = 0.3f;
constexpr float kMeetingDistanceSqr = 0.8f;
constexpr float kShortestChat = 3;
constexpr float kLongestChat = 6;
/// Time to get past each other after a chat.
constexpr float kPartingSeconds = 5;

bool IsWithin(float distanceSqr, const Component& who, Vec2 point) {
    return (who.GetNode()->WorldPosition() - point).SqrLength() < distanceSqr;
}

}  // namespace

void MapObjectPedestrian::InitSkin() {
    SetSkin(skinIndex);
    skinIndex = (skinIndex + 1) % int(std::size(kCostumes));
}

void MapObjectPedestrian::SetSkin(int index) {
    costume = index;
    skeletonAnimation->SetData(fmt::format("MapObjects/{}", kCostumes[costume]));
    ShowPose();
}

void MapObjectPedestrian::ShowPose() {
    // The parts join into one clip name: the first costume walking forward plays
    // `guangtouzhengzou`. A change of costume, direction or talk therefore has to come through
    // here to be seen.
    skeletonAnimation->Loop(fmt::format("{}{}{}", kCostumes[costume], isForward ? "zheng" : "bei",
                                        isTalking ? "liaotian" : "zou"));
}

void MapObjectPedestrian::Walk(std::vector<Vec2> points, bool reverse) {
    if (points.empty()) return;
    way = std::move(points);
    if (reverse) std::ranges::reverse(way);
    GetNode()->SetWorldPosition(way.front());
    // Set before the walk starts, so that its first turn already shows the right pose.
    moveTween.onTurn = [this](Vec2 nextPoint) { UpdateDir(nextPoint); };
    WalkOneWay();
}

void MapObjectPedestrian::WalkOneWay() {
    moveTween.Start(GetNode(), way, movePerSecond, [this] {
        // Turning the stored points round makes the end of one trip the start of the next, so the
        // walk goes on until `Clear` stops it.
        std::ranges::reverse(way);
        WalkOneWay();
    });
}

void MapObjectPedestrian::UpdateDir(Vec2 nextPoint) {
    const Vec2 heading = nextPoint - GetNode()->WorldPosition();
    // A purely level or upright step keeps the last pose, as does a point where the walker already
    // stands, such as the first of a path. Otherwise a smaller y means coming towards the viewer.
    if (heading.x == 0 || heading.y == 0) return;
    isForward = heading.y < 0;
    skeletonAnimation->SetFlipX(heading.x < 0);
    ShowPose();
}

void MapObjectPedestrian::Update() {
    // The walk isn't stopped for a chat, only not advanced, so it goes on from the same place
    // afterwards.
    if (!isTalking) moveTween.Step(Time::Delta());
}

void MapObjectPedestrian::Talk(float duration) {
    // Stays false through the chat and the parting: after a four-second chat the next can begin
    // nine seconds from its start. Without the pause, two who are still close would start again at
    // once.
    if (!std::exchange(isCanTalking, false)) return;
    isTalking = true;
    ShowPose();
    delayTween = Tweens::Delay(this, duration, [this] {
        isTalking = false;
        ShowPose();
        delayTween = Tweens::Delay(this, kPartingSeconds, [this] { isCanTalking = true; });
    });
}

void MapObjectPedestrian::Clear() {
    delayTween.Kill();
    moveTween.Stop();
}

void PedestrianMgr::StartWalk() {
    for (MapObjectPedestrian* role : pedestrians) {
        if (role->IsUnderWay()) continue;
        role->InitSkin();
        for (const std::vector<Vec2>& path : paths) {
            // Every path needs at least one point. The start is preferred when both ends are in
            // reach; near the far end alone, the path is walked backwards.
            const bool isAtStart = IsWithin(kPathReachSqr, *role, path.front());
            if (isAtStart || IsWithin(kPathReachSqr, *role, path.back()))
                role->Walk(path, !isAtStart);
        }
    }
}

void PedestrianMgr::Tick(float dt) {
    totalTime += dt;
    if (totalTime < kMeetingCheckSeconds) return;
    // Keeps the remainder so that checks hold their pace: with frames of 0.25 seconds the second
    // brings a check and leaves 0.2, and the third brings another. A long frame still makes one
    // check, and later frames catch up.
    totalTime -= kMeetingCheckSeconds;
    for (auto one = pedestrians.begin(); one != pedestrians.end(); ++one) {
        // Starting after `one` compares each pair once and nobody with themselves.
        for (auto other = one + 1; other != pedestrians.end(); ++other) {
            if (!IsWithin(kMeetingDistanceSqr, **one, (*other)->GetNode()->WorldPosition()))
                continue;
            // Drawn once for the pair, so that two who start together also stop together.
            const float duration = Random::Cosmetic().Range(kShortestChat, kLongestChat);
            (*one)->Talk(duration);
            (*other)->Talk(duration);
        }
    }
}

void PedestrianMgr::Clear() {
    for (MapObjectPedestrian* role : std::exchange(pedestrians, {})) role->Clear();
    paths.clear();
}
