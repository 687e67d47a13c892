#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"

/// One step of a building's scene, which can be retraced, paused and taken back. Commands are held
/// by `shared_ptr`. A command notes how its target stands when it is built, and reads its handler
/// only when it completes, so a script may replace the handler meanwhile.
class ICommand : public Owner {
public:
    using Then = std::function<void()>;

    virtual void Execute() = 0;
    /// Puts the target back at once, and drops the handler.
    virtual void ReInit() = 0;
    virtual void Undo() {}
    virtual void Pause() {}
    virtual void Resume() {}

protected:
    /// Calls whatever `handler`, a field of this command, holds by then.
    Then Notify(const Then& handler) const;
};

using CommandList = std::vector<std::shared_ptr<ICommand>>;

/// Plays a clip. A looping one calls its handler at the end of every cycle.
class SkeletonAnimaCommand : public ICommand {
public:
    explicit SkeletonAnimaCommand(Skeleton* skeletonAnimation, std::string animationName = {},
                                  bool loop = false, Then playFinished = {});

    void Execute() override;
    void ReInit() override;
    void Undo() override;
    void Pause() override;
    void Resume() override;

    void SetTimeScale(float timeScale);
    void SetPlayFinished(Then handler) { playFinished = std::move(handler); }

private:
    Handle<Skeleton> skeletonAnimation;
    std::string animationName;
    bool loop;
    Then playFinished;
    std::string oldAnimationName;
    float oldTimeScale;
};

/// Turns a figure: 1 is the way it is drawn, -1 the other.
class TurnCommand : public ICommand {
public:
    explicit TurnCommand(Skeleton* target, float scaleX = 1)
        : target(target), scaleX(scaleX), OldScaleX(target->ScaleX()) {}

    void Execute() override { Face(scaleX); }
    void ReInit() override { Face(OldScaleX); }
    void Undo() override { Face(OldScaleX); }

private:
    void Face(float scale) const;

    Handle<Skeleton> target;
    float scaleX;
    float OldScaleX;
};

/// A command that takes time, and stands still while it is paused.
class TweenCommand : public ICommand {
public:
    void Pause() override { tween.SetTimeScale(0); }
    void Resume() override { tween.SetTimeScale(1); }

protected:
    /// The command follows one tween at a time, so that none escapes a pause or a reset.
    void Run(Tween next);

    Tween tween;
};

/// Walks a node to a local position. `Undo` walks back in the same time.
class MoveCommand : public TweenCommand {
public:
    MoveCommand(Node* target, Vec2 to, float speed = 1, Then moveFinished = {});

    void Execute() override { WalkTo(to); }
    void ReInit() override;
    void Undo() override { WalkTo(initPos); }

    float Duration() const { return duration; }
    void SetDuration(float seconds) { duration = seconds; }
    void SetEase(Ease value) { ease = value; }
    void SetMoveFinished(Then handler) { moveFinished = std::move(handler); }

private:
    void WalkTo(Vec2 point);

    Handle<Node> target;
    Vec2 to;
    Vec2 initPos;
    float duration;
    Ease ease = Ease::Linear;
    Then moveFinished;
};

/// Brings an actor in front of, or behind, other parts of the building.
class OrderCommand : public ICommand {
public:
    OrderCommand(Node* renderer, int order)
        : renderer(renderer), order(order), oldOrder(renderer->SortingOrder()) {}

    void Execute() override;
    void ReInit() override;

private:
    Handle<Node> renderer;
    int order;
    int oldOrder;
};

class DelayCommand : public TweenCommand {
public:
    explicit DelayCommand(float delay = 0.1f, Then callBack = {})
        : callBack(std::move(callBack)), delay(delay) {}

    void Execute() override;
    void ReInit() override;

    Then callBack;

private:
    float delay;
};

class FadeCommand : public TweenCommand {
public:
    FadeCommand(Graphic* target, float endValue, float duration)
        : target(target), endValue(endValue), duration(duration), initValue(target->Alpha()) {}

    void Execute() override { FadeTo(endValue); }
    void ReInit() override;
    void Undo() override { FadeTo(initValue); }

private:
    void FadeTo(float alpha);

    Handle<Graphic> target;
    float endValue;
    float duration;
    float initValue;
};

/// Several commands as one. A chain goes on from the handler of one of its members.
class GroupCommand : public ICommand {
public:
    explicit GroupCommand(CommandList commands) : commands(std::move(commands)) {}

    void Execute() override { Tell(&ICommand::Execute); }
    void ReInit() override { Tell(&ICommand::ReInit); }
    void Undo() override { Tell(&ICommand::Undo); }
    void Pause() override { Tell(&ICommand::Pause); }
    void Resume() override { Tell(&ICommand::Resume); }

private:
    void Tell(void (ICommand::*operation)()) const;

    CommandList commands;
};
