/*
 * Builds tweens and adjusts them through weak handles. A factory packs its arguments into a begin
 * function, wraps that in a state and launches it, so nothing moves during the call itself. When
 * the state first shows something, begin reads the start value and returns the function that shows
 * any later progress. Setters write straight into the shared state, so they belong before the
 * first animation pass. Sequence calls hand over the state behind a handle, after which the
 * sequence drives it.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/animation/polyline.h"
#include "engine/animation/tween_state.h"
#include "engine/draw/image.h"

namespace {

// Returns a state that shows nothing and merely lets time pass before its callback. It is not
// launched here, so that a sequence can take it without the frame loop ever holding it. A negative
// time counts as 0.
std::shared_ptr<TweenState> NewTimer(const Owner* owner, float seconds,
                                     std::function<void()> callback) {
    auto timer = std::make_shared<TweenState>(owner, std::max(seconds, 0.0f));
    timer->onComplete = std::move(callback);
    return timer;
}

Tween LaunchValue(const Owner* owner, float seconds, ValueState::Begin begin) {
    return Tween(TweenState::Launch(
        std::make_shared<ValueState>(owner, std::max(seconds, 0.0f), std::move(begin))));
}

// The target doubles as the owner, which is what lets the setters keep a bare pointer to it: a
// state whose owner is gone shows nothing more. Null is turned away here, since a state would take
// a null owner to mean the whole process and go on to call the setter on null.
Tween LaunchOnTarget(const Owner* target, float seconds, ValueState::Begin begin) {
    if (target) return LaunchValue(target, seconds, std::move(begin));
    Log::Error("A tween was given no target");
    return {};
}

template <class Target, class Value, class Get, class Set>
Tween TweenProperty(Target* target, Get get, Set set, Value to, float seconds) {
    // The outer function runs once, at the first showing, and fixes both ends; the inner one is
    // kept and runs for each progress. From 10 with a target of 5, a relative tween ends at 15 and
    // a plain one at 5.
    return LaunchOnTarget(target, seconds, [=]([[maybe_unused]] bool relative) {
        const Value from = std::invoke(get, target);
        Value end = to;
        // A value type without addition still compiles, and ignores the relative setting.
        if constexpr (requires { from + to; }) end = relative ? from + to : to;
        // At full progress the end value itself is set, so that no rounding in the interpolation
        // is left behind.
        return [=](float t) { std::invoke(set, target, t == 1 ? end : Lerp(from, end, t)); };
    });
}

Tween TweenAxis(Node* node, Vec2 (Node::*get)() const, void (Node::*set)(Vec2), int axis, float to,
                float seconds) {
    const auto getAxis = [=](Node* target) { return (target->*get)()[axis]; };
    const auto setAxis = [=](Node* target, float value) {
        // Both axes are read afresh at every step and one is replaced, so a second tween may drive
        // the other axis meanwhile. Keeping the vector from the start would undo that tween's
        // work.
        Vec2 both = (target->*get)();
        both[axis] = value;
        (target->*set)(both);
    };
    return TweenProperty(node, getAxis, setAxis, to, seconds);
}

// The cast is unchecked. It holds for handles from `NewSequence`, so a `Sequence` must not be
// built around any other kind of state.
SequenceState* AsSequence(TweenState& state) {
    return static_cast<SequenceState*>(&state);
}

}  // namespace

template <class Change>
Tween Tween::With(const Change& change) const {
    // The lock keeps the state alive during the change, even if a callback fired by it drops the
    // last other reference. An expired handle skips the change and still chains.
    if (const auto tween = state.lock()) change(*tween);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenState& tween) {
        tween.loops = count;
        tween.loopType = type;
    });
}

Tween Tween::SetRelative() const {
    return With([](TweenState& tween) { tween.relative = true; });
}

Tween Tween::SetTimeScale(float scale) const {
    return With([&](TweenState& tween) { tween.timeScale = scale; });
}

Tween Tween::SetUnscaled() const {
    return With([](TweenState& tween) { tween.unscaled = true; });
}

Tween Tween::SetManual() const {
    return With([](TweenState& tween) { tween.manual = true; });
}

Tween Tween::OnStart(std::function<void()> callback) const {
    return With([&](TweenState& tween) { tween.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return With([&](TweenState& tween) { tween.onUpdate = std::move(callback); });
}

Tween Tween::OnLoop(std::function<void()> callback) const {
    return With([&](TweenState& tween) { tween.onLoop = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With([&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    return tween && tween->IsActive();
}

void Tween::Kill() const {
    With([](TweenState& tween) { tween.Kill(); });
}

void Tween::Complete() const {
    With([](TweenState& tween) {
        // An infinite time has no last loop to seek to, hence the kill. Otherwise the whole
        // duration is added to what has elapsed, which lands on or past the end: 1 second into a
        // tween of 3, it seeks 4. The tween's time scale is left out, so a paused tween completes
        // too.
        std::isinf(tween.Duration()) ? tween.Kill() : tween.Advance(tween.Duration());
    });
}

void Tween::Restart() const {
    With([](TweenState& tween) { tween.Restart(); });
}

void Tween::Step(float seconds) const {
    // Scaled like a frame's advance, so a tween whose time scale is 0 does not move by hand
    // either.
    With([&](TweenState& tween) { tween.Advance(seconds * tween.timeScale); });
}

float Tween::Duration() const {
    const auto tween = state.lock();
    return tween ? float(tween->Duration()) : 0;
}

Sequence Sequence::Append(const Tween& tween) const {
    // An empty or expired handle locks to null, which the sequence ignores.
    With([&](TweenState& self) { AsSequence(self)->Append(tween.state.lock()); });
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // The null owner stands for the process, so the gap does not end early on account of some
    // object; the sequence's own owner still decides for the whole.
    With([&](TweenState& self) { AsSequence(self)->Append(NewTimer(nullptr, seconds, {})); });
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    // A timer of length 0 is over as soon as the sequence reaches its start, and fires then.
    With([&](TweenState& self) { AsSequence(self)->Append(NewTimer(nullptr, 0, callback)); });
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    With([&](TweenState& self) { AsSequence(self)->Join(tween.state.lock()); });
    return *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    With([&](TweenState& self) { AsSequence(self)->Insert(time, tween.state.lock()); });
    return *this;
}

Sequence Sequence::InsertCallback(float time, std::function<void()> callback) const {
    With([&](TweenState& self) { AsSequence(self)->Insert(time, NewTimer(nullptr, 0, callback)); });
    return *this;
}

Tween Tweens::Delay(const Owner* owner, float seconds, std::function<void()> callback) {
    // Even with 0 seconds the callback waits for an animation pass; it is not called from here.
    return Tween(TweenState::Launch(NewTimer(owner, seconds, std::move(callback))));
}

Sequence Tweens::NewSequence(const Owner* owner) {
    return Sequence(TweenState::Launch(std::make_shared<SequenceState>(owner)));
}

Tween Tweens::Value(const Owner* owner, float from, float to, float seconds,
                    std::function<void(float)> show) {
    // Both ends are given, so the relative setting has no effect.
    return LaunchValue(owner, seconds, [=](bool) {
        return [=](float t) { show(t == 1 ? to : Lerp(from, to, t)); };
    });
}

Tween Tweens::Move(Node* node, Vec2 to, float seconds) {
    return TweenProperty(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween Tweens::MoveX(Node* node, float to, float seconds) {
    return TweenAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, 0, to, seconds);
}

Tween Tweens::MoveY(Node* node, float to, float seconds) {
    return TweenAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, 1, to, seconds);
}

Tween Tweens::MoveAnchored(Node* node, Vec2 to, float seconds) {
    return TweenProperty(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, seconds);
}

Tween Tweens::MoveAnchoredX(Node* node, float to, float seconds) {
    return TweenAxis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, 0, to, seconds);
}

Tween Tweens::MoveAnchoredY(Node* node, float to, float seconds) {
    return TweenAxis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, 1, to, seconds);
}

Tween Tweens::MoveWorld(Node* node, Vec2 to, float seconds) {
    return TweenProperty(node, &Node::WorldPosition, &Node::SetWorldPosition, to, seconds);
}

Tween Tweens::MoveAtSpeed(Node* node, Vec2 to, float unitsPerSecond) {
    const bool moves = node && unitsPerSecond > 0;
    // The time is worked out from where the node is now, 300 units at 100 a second giving 3
    // seconds, while the move itself starts from where the node is later. If it is moved in
    // between, the speed differs. A speed of 0 or less gives 0 seconds, a jump to the target.
    const float seconds = moves ? Distance(node->LocalPosition(), to) / unitsPerSecond : 0;
    return Move(node, to, seconds).SetEase(Ease::Linear);
}

Tween Tweens::Jump(Node* node, Vec2 to, float height, int jumps, float seconds) {
    const auto begin = [=](bool relative) {
        // The node is touched in here and not in the function around it, so that a null one gets
        // as far as the check in `LaunchOnTarget`.
        const Vec2 from = node->LocalPosition();
        const Vec2 end = relative ? from + to : to;
        return [=](float t) {
            // The fraction of the present jump. With 2 jumps, a progress of 0.25 gives 0.5, where
            // 4 * 0.5 * 0.5 reaches the full height; at 0.5 and 1 it is 0 and the node is on the
            // line.
            const float arc = std::fmod(t * float(jumps), 1.0f);
            node->SetLocalPosition(Lerp(from, end, t) + Vec2{0, 4 * height * arc * (1 - arc)});
        };
    };
    return LaunchOnTarget(node, seconds, begin).SetEase(Ease::Linear);
}

Tween Tweens::Path(Node* node, std::vector<Vec2> points, float seconds, bool smooth) {
    return LaunchOnTarget(node, seconds, [=](bool) {
        std::vector<Vec2> corners{node->LocalPosition()};
        corners.insert(corners.end(), points.begin(), points.end());
        const Polyline way = smooth ? Polyline::SmoothThrough(corners) : Polyline(corners);
        // Progress is turned into a distance along the way, so long and short stretches pass at
        // one speed. The points are taken as they are, whether or not the tween is relative.
        return [=](float t) { node->SetLocalPosition(way.PointAt(t * way.Length())); };
    });
}

Tween Tweens::Shake(Node* node, float strength, float seconds) {
    // Two rates that share no rhythm look random, and leave the game's dice alone.
    constexpr Vec2 kRadiansPerSecond{71, 53};
    const auto begin = [=](bool) {
        // The place is read once, when the shake begins. Reading it at every step would add each
        // swing to the last and let the node drift.
        return [=, home = node->LocalPosition()](float t) {
            // Progress times length is the time in seconds, so a longer shake lasts longer without
            // swinging slower. This needs the linear ease set below.
            const Vec2 phase = kRadiansPerSecond * t * seconds;
            const Vec2 swing{std::sin(phase.x), std::sin(phase.y)};
            // The swing shrinks to nothing at the end: a strength of 8 allows at most 4 on each
            // axis halfway through. At progress 0 the sines are 0, so rewinding also puts the node
            // back in its place.
            node->SetLocalPosition(home + swing * strength * (1 - t));
        };
    };
    return LaunchOnTarget(node, seconds, begin).SetEase(Ease::Linear);
}

Tween Tweens::Scale(Node* node, Vec2 to, float seconds) {
    const auto set = [](Node* target, Vec2 scale) { target->SetScale(scale); };
    return TweenProperty(node, &Node::Scale, set, to, seconds);
}

Tween Tweens::Scale(Node* node, float to, float seconds) {
    return Scale(node, Vec2{to, to}, seconds);
}

Tween Tweens::ScaleX(Node* node, float to, float seconds) {
    return TweenAxis(node, &Node::Scale, &Node::SetScale, 0, to, seconds);
}

Tween Tweens::ScaleY(Node* node, float to, float seconds) {
    return TweenAxis(node, &Node::Scale, &Node::SetScale, 1, to, seconds);
}

Tween Tweens::Rotate(Node* node, float to, float seconds) {
    return TweenProperty(node, &Node::Rotation, &Node::SetRotation, to, seconds);
}

Tween Tweens::Size(Node* node, Vec2 to, float seconds) {
    return TweenProperty(node, &Node::SizeDelta, &Node::SetSizeDelta, to, seconds);
}

Tween Tweens::Fade(Node* node, float to, float seconds) {
    return TweenProperty(node, &Node::Alpha, &Node::SetAlpha, to, seconds);
}

Tween Tweens::Fade(Graphic* graphic, float to, float seconds) {
    return TweenProperty(graphic, &Graphic::Alpha, &Graphic::SetAlpha, to, seconds);
}

Tween Tweens::Tint(Graphic* graphic, Color to, float seconds) {
    return TweenProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween Tweens::Fill(Image* image, float to, float seconds) {
    return TweenProperty(image, &Image::FillAmount, &Image::SetFillAmount, to, seconds);
}

void Tweens::Kill(const Owner* target) {
    for (const auto& tween : TweenState::Launched()) {
        // Killing only marks the state and leaves the list as it is, so this may run inside a loop
        // over the same list, such as from a callback.
        if (!tween->nested && tween->owner == target) tween->Kill();
    }
}

bool Tweens::IsTweening(const Owner* target) {
    return std::ranges::any_of(TweenState::Launched(), [&](const auto& tween) {
        // Killed tweens stay in the list until the next pass clears it, so being listed is not
        // enough.
        return !tween->nested && tween->IsActive() && tween->owner == target;
    });
}
