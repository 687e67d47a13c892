#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/math/color.h"

class Graphic;
class Image;
class Node;
class Owner;
class TweenState;

enum class LoopType { Restart, Yoyo };

/// A weak handle to a running tween, delayed call or sequence. It need not be kept, and is
/// harmless when empty or when the tween is over. Settings chain:
/// `Tweens::Scale(node, 1, 0.2f).SetEase(Ease::OutBack).OnComplete([this] { Settle(); });`
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    /// Out-quad unless set. A sequence has none of its own.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// How many times it plays in all, or `kForever`.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// The target value of a move, scale or turn counts from where the tween starts.
    Tween SetRelative() const;
    /// 0 pauses.
    Tween SetTimeScale(float scale) const;
    /// Runs on while the game's time scale is 0.
    Tween SetUnscaled() const;
    /// Only `Step` moves it.
    Tween SetManual() const;
    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    /// At the end of every loop.
    Tween OnLoop(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    /// Neither completed nor killed.
    bool IsActive() const;
    /// Stops where it is, with no further callbacks.
    void Kill() const;
    /// Jumps to the end, firing every callback on the way. An endless tween is only killed.
    void Complete() const;
    /// Back to the start values and time 0; allowed from its own callbacks.
    void Restart() const;
    /// Moves on by hand. One large step fires every callback that it passes, in order.
    void Step(float seconds) const;
    /// With delay and loops.
    float Duration() const;

protected:
    friend class Sequence;

    template <class Change>
    Tween With(const Change& change) const;

    std::weak_ptr<TweenState> state;
};

/// Tweens and callbacks on one time line. Finish setting a tween up before adding it, and fill
/// the sequence in the frame in which it is made.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After everything added so far.
    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    /// Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence InsertCallback(float time, std::function<void()> callback) const;
};

/// Makes tweens and runs them. A tween starts with the next animation pass and reads its start
/// value then. It runs on inactive nodes too, and dies with its target or owner; a null owner
/// means the whole run.
class Tweens {
public:
    /// Calls that fall due in one frame fire in the order in which they were made.
    static Tween Delay(const Owner* owner, float seconds, std::function<void()> callback);
    static Sequence NewSequence(const Owner* owner);
    static Tween Value(const Owner* owner, float from, float to, float seconds,
                       std::function<void(float)> show);

    /// The local position. The X and Y forms leave the other axis to other tweens.
    static Tween Move(Node* node, Vec2 to, float seconds);
    static Tween MoveX(Node* node, float to, float seconds);
    static Tween MoveY(Node* node, float to, float seconds);
    static Tween MoveAnchored(Node* node, Vec2 to, float seconds);
    static Tween MoveAnchoredX(Node* node, float to, float seconds);
    static Tween MoveAnchoredY(Node* node, float to, float seconds);
    static Tween MoveWorld(Node* node, Vec2 to, float seconds);
    /// Linear, for as long as the way from the node's present place takes.
    static Tween MoveAtSpeed(Node* node, Vec2 to, float unitsPerSecond);
    /// To a local position in arcs of the given height. Linear.
    static Tween Jump(Node* node, Vec2 to, float height, int jumps, float seconds);
    /// From where the node is through local points, at an even speed before easing.
    static Tween Path(Node* node, std::vector<Vec2> points, float seconds, bool smooth = false);
    /// Rattles around its place, dying down, and ends where it began.
    static Tween Shake(Node* node, float strength, float seconds);

    static Tween Scale(Node* node, Vec2 to, float seconds);
    static Tween Scale(Node* node, float to, float seconds);
    static Tween ScaleX(Node* node, float to, float seconds);
    static Tween ScaleY(Node* node, float to, float seconds);
    /// Degrees anticlockwise, the whole way: from 0 to 720 is two turns.
    static Tween Rotate(Node* node, float to, float seconds);
    /// The size delta.
    static Tween Size(Node* node, Vec2 to, float seconds);

    /// The alpha of a whole subtree, or of one picture, text or figure.
    static Tween Fade(Node* node, float to, float seconds);
    static Tween Fade(Graphic* graphic, float to, float seconds);
    static Tween Tint(Graphic* graphic, Color to, float seconds);
    static Tween Fill(Image* image, float to, float seconds);

    /// Kills, without completing, all that was made with this target or owner. What has joined a
    /// sequence belongs to the sequence, and to its owner.
    static void Kill(const Owner* target);
    static bool IsTweening(const Owner* target);
};
