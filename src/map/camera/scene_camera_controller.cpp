#include "map/camera/scene_camera_controller.h"

#include <algorithm>
#include <tuple>

#include "base/log.h"
#include "engine/draw/draw_order.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "map/camera/camera_keep_clear.h"
#include "map/input/platform_raycast.h"

namespace {

/// How far a pinch may zoom in beyond the limit; the camera springs back afterwards.
constexpr float minOthographicSizeOverSize = 0.5f;
constexpr float kSpringBackShare = 0.1f;
constexpr float kSmallestSize = 0.1f;
constexpr float kZoomPerWheelNotch = 0.9f;
constexpr float kShowInSeconds = 2.5f;

/// Two fingers never lift together, and the last must not fling the map.
constexpr double kNoPanAfterPinch = 0.2;
constexpr double kNoGlideAfterPinch = 1;
constexpr float kSlowestFling = 2;
constexpr float kGlideKeptPerFrame = 0.94f;
constexpr float kRestingSpeed = 0.04f;
constexpr float kFollowShare = 0.1f;
/// Page pixels between a framed sign and a panel, the same share of any window.
constexpr float kClearRoom = 16;
/// Closer than this, in world units, a sign is where it should be.
constexpr float kClearEnough = 0.01f;
/// World units between an islet's middle and the screen's edge, at the least: enough of the islet
/// shows for the player to see where the island is.
constexpr float kIslandShown = 2;
/// Places looked at on each side of the nearest rest, along each axis.
constexpr int kRestSteps = 8;
/// Screen pixels that a panel or a sign may move by, as a button pulses or a bubble pops up,
/// before the camera looks for its rest again.
constexpr float kRestTolerance = 4;

bool IsNear(const Rect& a, const Rect& b, float tolerance) {
    return Distance(a.min, b.min) <= tolerance && Distance(a.max, b.max) <= tolerance;
}

bool AreNear(const std::vector<Rect>& a, const std::vector<Rect>& b, float tolerance) {
    return std::ranges::equal(
        a, b, [&](const Rect& x, const Rect& y) { return IsNear(x, y, tolerance); });
}

/// In screen pixels.
float ClearRoom() {
    return kClearRoom * Scene::Canvas()->Scale().y;
}

bool IsLifted(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

}  // namespace

void SceneCameraController::OnCreate() {
    gameCamera = GetNode()->Add<Camera>();
    GetNode()->Add<PlatformRaycast>();
    SetOrthographicSize(defaultCameraSize);
}

void SceneCameraController::OnDisable() {
    fingerIds.clear();
    StopGliding();
}

void SceneCameraController::SetEventSea(const std::string& color) {
    gameCamera->SetBackgroundColor(Color::Parse(color).value_or(Color::White()));
}

Vec2 SceneCameraController::CheckBounds(Vec2 pos) const {
    return limitBound && IsEnabled() ? CheckBounds(pos, OrthographicSize()) : pos;
}

Vec2 SceneCameraController::CheckBounds(Vec2 pos, float orthoSize) const {
    const Vec2 halfView = Scene::ScreenSize() * (orthoSize / Scene::ScreenSize().y);
    for (const int axis : {0, 1}) {
        float low = viewRect.min[axis] - halfView[axis];
        float high = viewRect.max[axis] + halfView[axis];
        if (high < low) std::tie(low, high) = std::pair(viewRect.min[axis], viewRect.max[axis]);
        pos[axis] = pos[axis] < low ? low : std::min(pos[axis], high);
    }
    return WithAnIslandInView(pos, halfView);
}

/// The view rectangle alone leaves its corners open: the islands make a diamond, and a corner of
/// the rectangle around it is a whole screen of sea. So the camera also stays where an islet
/// shows, and goes to the nearest such place from where it was asked to go.
Vec2 SceneCameraController::WithAnIslandInView(Vec2 pos, Vec2 halfView) const {
    if (islands.empty()) return pos;
    const Vec2 reach{std::max(halfView.x - kIslandShown, 0.0f),
                     std::max(halfView.y - kIslandShown, 0.0f)};
    Vec2 nearest = pos;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const Vec2 island : islands) {
        const Vec2 seen{std::clamp(pos.x, island.x - reach.x, island.x + reach.x),
                        std::clamp(pos.y, island.y - reach.y, island.y + reach.y)};
        const float distance = Distance(pos, seen);
        if (distance >= nearestDistance) continue;
        nearest = seen;
        nearestDistance = distance;
    }
    return nearest;
}

// Moves made by the game

void SceneCameraController::MoveToPosition(Vec2 pos, float time, Callback onFinish,
                                           bool isBlockControl) {
    Log::Info("MoveToPosition=>({}, {}) MoveToPosition time=>{}", pos.x, pos.y, time);
    followedTarget.Reset();
    keptClear.Reset();
    StopGliding();
    Animate(move, time, std::move(onFinish), isBlockControl,
            [this, from = CameraPosition(), to = CheckBounds(pos)](float t) {
                SetCameraPosition(t < 1 ? Lerp(from, to, t) : to);
            });
}

void SceneCameraController::ScaleTo(float orthoSize, float time, Callback onFinish,
                                    bool isBlockControl) {
    Log::Info("ScaleTo=>{} ScaleTo time=>{}", orthoSize, time);
    Animate(zoom, time, std::move(onFinish), isBlockControl,
            [this, from = OrthographicSize(), orthoSize](float t) {
                SetOrthographicSize(t < 1 ? Lerp(from, orthoSize, t) : orthoSize);
            });
}

void SceneCameraController::ShowInAnimation(Callback onFinish) {
    SetOrthographicSize(maxOthographicSize);
    ScaleToNormal(kShowInSeconds, std::move(onFinish), true);
}

void SceneCameraController::Animate(Animation& animation, float time, Callback onFinish,
                                    bool isBlockControl, std::function<void(float)> show) {
    Stop(animation);
    animation.blocksControl = isBlockControl;
    if (isBlockControl) SetEnabled(false);
    const auto arrive = [this, &animation, onFinish] {
        Stop(animation);
        if (onFinish) onFinish();
    };
    if (time > 0) {
        animation.tween = Tweens::Value(this, 0, 1, time, std::move(show)).OnComplete(arrive);
    } else {
        show(1);
        arrive();
    }
}

void SceneCameraController::Stop(Animation& animation) {
    animation.tween.Kill();
    if (std::exchange(animation.blocksControl, false)) SetEnabled(true);
}

void SceneCameraController::StopAnimations() {
    Stop(move);
    Stop(zoom);
}

// The player's fingers

bool SceneCameraController::IsTouchGameScene(const Touch& touch) {
    const Graphic* touched = DrawOrder::Pick(touch.position);
    return !touched || touched->GetNode()->IsInside(Scene::World());
}

void SceneCameraController::Update() {
    const std::vector<Touch> fingers = TrackFingers();
    switch (fingers.size()) {
        case 0: Drift(); break;
        case 1: Pan(fingers[0]); break;
        default: Pinch(fingers[0], fingers[1]);
    }
    for (const Touch& finger : fingers) {
        if (!IsLifted(finger)) continue;
        std::erase(fingerIds, finger.fingerId);
        if (autoMoveSpeed.Length() < kSlowestFling) StopGliding();
    }
    if (Input::Touches().empty()) fingerIds.clear();

    if (const float notches = Input::Pinch(); notches != 0) {
        // The wheel is a pinch: the player takes the camera.
        keptClear.Reset();
        const float size = OrthographicSize() * std::pow(kZoomPerWheelNotch, notches);
        ZoomAround(Input::PointerPosition(),
                   std::clamp(size, minOthographicSize, maxOthographicSize));
    }
    KeepInBounds();
    KeepFramedClear();
}

/// Notes the fingers that come down on the map, and answers those that were there already.
std::vector<Touch> SceneCameraController::TrackFingers() {
    std::vector<Touch> held;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != TouchPhase::Began) {
            if (std::ranges::count(fingerIds, touch.fingerId) > 0) held.push_back(touch);
            continue;
        }
        StopGliding();
        std::erase(fingerIds, touch.fingerId);
        if (fingerIds.size() < 2 && IsTouchGameScene(touch)) {
            fingerIds.push_back(touch.fingerId);
            followedTarget.Reset();
            keptClear.Reset();
        }
    }
    return held;
}

void SceneCameraController::Pan(const Touch& finger) {
    if (std::exchange(isScaleMode, false)) autoMoveSpeed = {};
    const float travelSqr = (finger.position - finger.pressPosition).SqrLength();
    if (travelSqr > 2 * InputUtils::ClickTheadholdSqr) isAutoMove = true;
    if (!isAutoMove || SecondsSincePinch() < kNoPanAfterPinch) return;

    const Vec2 dragged = finger.deltaPosition * (2 * OrthographicSize() / Scene::ScreenSize().y);
    SetCameraPosition(CheckBounds(CameraPosition() - dragged));
    const Vec2 velocity = Time::UnscaledDelta() > 0 ? dragged / Time::UnscaledDelta() : dragged;
    autoMoveSpeed = (velocity + autoMoveSpeed) / 2;
    if (autoMoveSpeed.Length() > maxSpeed) autoMoveSpeed = autoMoveSpeed.Normalized() * maxSpeed;
}

void SceneCameraController::Pinch(const Touch& first, const Touch& second) {
    StopGliding();
    lastScaleTime = Time::UnscaledNow();
    if (!std::exchange(isScaleMode, true))
        midScaleTouchPos = (first.position + second.position) / 2;

    const float spread =
        Distance(first.position, second.position) -
        Distance(first.position - first.deltaPosition, second.position - second.deltaPosition);
    const float size = OrthographicSize() - 2 * spread / Scene::ScreenSize().x *
                                                (maxOthographicSize - minOthographicSize);
    ZoomAround(midScaleTouchPos, std::clamp(size, minOthographicSize - minOthographicSizeOverSize,
                                            maxOthographicSize));
}

/// What lies under the screen point stays there.
void SceneCameraController::ZoomAround(Vec2 screenPoint, float size) {
    const Vec2 screen = Scene::ScreenSize();
    const float shrink = OrthographicSize() - size;
    SetCameraPosition(CameraPosition() + (screenPoint - screen / 2) * (shrink * 2 / screen.y));
    SetOrthographicSize(size);
}

/// What the camera does by itself while no finger holds it.
void SceneCameraController::Drift() {
    isScaleMode = false;
    if (SecondsSincePinch() < kNoGlideAfterPinch) StopGliding();
    if (isAutoMove) AutoMove();
    if (OrthographicSize() < minOthographicSize) {
        SetOrthographicSize(OrthographicSize() + minOthographicSizeOverSize * kSpringBackShare);
    }
    if (followedTarget) {
        SetCameraPosition(Lerp(CameraPosition(), followedTarget->WorldPosition(), kFollowShare));
    }
}

void SceneCameraController::AutoMove() {
    SetCameraPosition(CheckBounds(CameraPosition() - autoMoveSpeed * Time::Delta()));
    autoMoveSpeed *= kGlideKeptPerFrame;
    if (std::max(std::abs(autoMoveSpeed.x), std::abs(autoMoveSpeed.y)) < kRestingSpeed) {
        StopGliding();
    }
}

void SceneCameraController::StopGliding() {
    isAutoMove = false;
    autoMoveSpeed = {};
}

void SceneCameraController::KeepInBounds() {
    if (OrthographicSize() == lastCameraSize && Scene::ScreenSize() == lastScreenSize) return;
    lastScreenSize = Scene::ScreenSize();
    lastCameraSize = std::clamp(OrthographicSize(), kSmallestSize, maxOthographicSize);
    SetOrthographicSize(lastCameraSize);
    SetCameraPosition(CheckBounds(CameraPosition()));
}

Vec2 SceneCameraController::ClearOf(const std::vector<Rect>& panels, Vec2 at, float orthoSize,
                                    Rect shown) {
    const Vec2 middle = Scene::ScreenSize() / 2;
    const float zoom = middle.y / orthoSize;
    const Rect sign{(shown.min - at) * zoom + middle, (shown.max - at) * zoom + middle};
    const Vec2 moved = CameraKeepClear::StepOut(panels, sign.Grown(ClearRoom()));
    // The sign goes one way on the screen when the camera goes the other.
    return at - moved / zoom;
}

Vec2 SceneCameraController::RestFor(const std::vector<Rect>& panels, Vec2 at, Rect framed,
                                    const std::vector<Rect>& others) const {
    const Vec2 middle = Scene::ScreenSize() / 2;
    const float zoom = middle.y / OrthographicSize();
    const Rect screen{{}, Scene::ScreenSize()};
    const auto underAPanel = [&panels](const Rect& sign) {
        return std::ranges::any_of(panels, [&](const Rect& panel) { return sign.Overlaps(panel); });
    };
    // The framed sign must be seen whole. Another counts as hidden if a panel covers what of it is
    // on the screen, as the screen's edge cutting it off is only the island going on; of the
    // places that hide the fewest, the one that shows the most signs whole wins, then the nearest.
    const auto judge = [&](Vec2 camera) {
        const auto onScreen = [&](const Rect& sign) {
            return Rect{(sign.min - camera) * zoom + middle, (sign.max - camera) * zoom + middle};
        };
        const Rect shown = onScreen(framed).Grown(ClearRoom());
        const bool isFramedHidden = !screen.Contains(shown) || underAPanel(shown);
        int hidden = 0;
        int whole = 0;
        for (const Rect& sign : others) {
            const Rect room = onScreen(sign).Grown(ClearRoom() / 2);
            const Rect seen = room.Intersection(screen);
            if (seen.IsEmpty()) continue;
            if (underAPanel(seen)) {
                ++hidden;
            } else if (screen.Contains(room)) {
                ++whole;
            }
        }
        return std::tuple(isFramedHidden, hidden, -whole, Distance(camera, at));
    };

    // The nearest place that clears the framed sign will do if it hides nothing. Else the camera
    // looks about it within a quarter of the screen, and at the places that clear each other sign.
    const Vec2 clear = CheckBounds(ClearOf(panels, at, OrthographicSize(), framed));
    Vec2 best = clear;
    auto bestJudged = judge(best);
    if (!std::get<0>(bestJudged) && std::get<1>(bestJudged) == 0) return best;
    const auto consider = [&](Vec2 place) {
        const Vec2 bounded = CheckBounds(place);
        if (const auto judged = judge(bounded); judged < bestJudged) {
            best = bounded;
            bestJudged = judged;
        }
    };
    const Vec2 step = Scene::ScreenSize() / zoom / 4 / kRestSteps;
    for (int x = -kRestSteps; x <= kRestSteps; ++x) {
        for (int y = -kRestSteps; y <= kRestSteps; ++y)
            consider(clear + step * Vec2{float(x), float(y)});
    }
    for (const Rect& other : others) consider(ClearOf(panels, clear, OrthographicSize(), other));
    return best;
}

bool SceneCameraController::RestQuestion::IsAbout(const RestQuestion& other,
                                                  float worldPerPixel) const {
    const float inWorld = kRestTolerance * worldPerPixel;
    return orthoSize == other.orthoSize && AreNear(panels, other.panels, kRestTolerance) &&
           IsNear(framed, other.framed, inWorld) && AreNear(others, other.others, inWorld);
}

void SceneCameraController::KeepFramedClear() {
    if (!keptClear || !keptClear->IsActiveInHierarchy() || move.tween.IsActive() ||
        !fingerIds.empty()) {
        return;
    }
    RestQuestion question{CameraKeepClear::ShownPanels(),
                          keptClear->LocalToWorld().Apply(keptClear->LocalRect()),
                          allSigns ? allSigns() : std::vector<Rect>{}, OrthographicSize()};
    // Looked for again about where the framing left the camera, so that what changes meanwhile
    // cannot walk it away.
    if (!restFrom) restFrom = CameraPosition();
    const float worldPerPixel = 2 * OrthographicSize() / Scene::ScreenSize().y;
    if (!restAsked || !question.IsAbout(*restAsked, worldPerPixel)) {
        restAt = RestFor(question.panels, *restFrom, question.framed, question.others);
        restAsked = std::move(question);
    }
    const Vec2 at = CameraPosition();
    if (Distance(at, restAt) < kClearEnough) return;
    SetCameraPosition(Lerp(at, restAt, kFollowShare));
}

double SceneCameraController::SecondsSincePinch() const {
    return Time::UnscaledNow() - lastScaleTime;
}
