#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/owner.h"
#include "engine/animation/tween.h"

/// The playhead behind a `Tween` handle: delay, loops and callbacks around one cycle.
/// By itself it only lets time pass; subclasses say what a cycle shows.
class TweenState {
public:
    TweenState(const Owner* owner, double cycle)
        : owner(owner ? owner : Owner::Process()), cycle(cycle) {}
    virtual ~TweenState() = default;

    /// Hands the tween to the frame loop, which keeps it until it is over or joins a sequence.
    static std::weak_ptr<TweenState> Launch(std::shared_ptr<TweenState> tween);
    static const std::vector<std::shared_ptr<TweenState>>& Launched();

    bool IsActive() const { return !killed && owner; }
    double Duration() const;
    void Advance(double seconds);
    void Restart();
    void Kill();

    Handle<const Owner> owner;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    float delay = 0;
    float timeScale = 1;
    bool relative = false;
    bool unscaled = false;
    bool manual = false;
    bool nested = false;
    std::function<void()> onStart, onUpdate, onLoop, onComplete;

protected:
    /// One advance of a top-level tween. Any callback may kill or restart that tween, and then
    /// nothing more of this advance may happen.
    struct Pass {
        const TweenState& root;
        int take;
        bool silent = false;

        bool IsOver() const { return root.take != take || !root.IsActive(); }
    };

    /// Moves the playhead within the cycle, forwards or backwards.
    virtual void Show(double /*position*/, const Pass&) {}
    /// Undoes the cycle, so that it can be played afresh.
    virtual void ResetCycle() {}

    double cycle;

private:
    friend class SequenceState;

    void Seek(double time, const Pass& pass);
    void Rewind();
    void ShowShare(double share, const Pass& pass);
    bool Fire(std::function<void()> callback, const Pass& pass) const;

    double elapsed = 0;
    int loopIndex = 0;
    int take = 0;
    bool started = false;
    bool finished = false;
    bool killed = false;
};

/// Drives one value.
class ValueState : public TweenState {
public:
    using Apply = std::function<void(float progress)>;
    /// Reads the start value, and answers how to show a progress from there.
    using Begin = std::function<Apply(bool relative)>;

    ValueState(const Owner* target, double seconds, Begin begin)
        : TweenState(target, seconds), begin(std::move(begin)) {}

private:
    void Show(double position, const Pass& pass) override;
    void ResetCycle() override;

    Begin begin;
    Apply apply;
};

/// Drives other tweens, each from its own start time.
class SequenceState : public TweenState {
public:
    explicit SequenceState(const Owner* owner) : TweenState(owner, 0) {}

    void Append(std::shared_ptr<TweenState> tween);
    void Join(std::shared_ptr<TweenState> tween) { Insert(lastAppendedAt, std::move(tween)); }
    void Insert(double time, std::shared_ptr<TweenState> tween);

private:
    struct Entry {
        double start;
        std::shared_ptr<TweenState> tween;
    };

    void Show(double position, const Pass& pass) override;
    void ResetCycle() override;
    void ShowBackwards(double position, const Pass& pass);
    double NextEdge() const;

    std::vector<Entry> entries;
    double lastAppendedAt = 0;
    double playhead = 0;
};
