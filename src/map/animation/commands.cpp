/*
 * Implements the steps a building's scene is made of. A command notes its actor's state on
 * construction, acts on Execute, and on ReInit restores that state and drops what it still had to
 * do. Completion callbacks pass through one wrapper, and commands built on tweens hold one at a
 * time.
 */
#include "map/animation/commands.h"

// The wrapper refers to the handler and reads it when it fires, so clearing the member in ReInit
// silences a notification already handed out. Pass a member, never a temporary.
ICommand::Then ICommand::Notify(const Then& handler) const {
    // The handler runs as a copy: it may well reset the scene, and with it this command.
    return WhileAlive(this, [&handler] {
        if (const Then current = handler) current();
    });
}

// The skeleton is read here for its clip and speed, so it must not be null at construction.
SkeletonAnimaCommand::SkeletonAnimaCommand(Skeleton* skeletonAnimation, std::string animationName,
                                           bool loop, Then playFinished)
    : skeletonAnimation(skeletonAnimation),
      animationName(std::move(animationName)),
      loop(loop),
      playFinished(std::move(playFinished)),
      oldAnimationName(skeletonAnimation->CurrentClip()),
      oldTimeScale(skeletonAnimation->TimeScale()) {}

void SkeletonAnimaCommand::Execute() {
    if (!skeletonAnimation) return;
    skeletonAnimation->SetAnimation(0, animationName, loop, Notify(playFinished));
}

void SkeletonAnimaCommand::Undo() {
    // Without an earlier clip there is nothing to return to.
    if (!skeletonAnimation || oldAnimationName.empty()) return;
    skeletonAnimation->SetAnimation(0, oldAnimationName, loop, Notify(playFinished));
}

void SkeletonAnimaCommand::ReInit() {
    // Cleared before Undo, which hands the same callback to the restored clip.
    playFinished = {};
    Resume();
    Undo();
}

void SkeletonAnimaCommand::Pause() {
    if (skeletonAnimation) skeletonAnimation->SetTimeScale(0);
}

void SkeletonAnimaCommand::Resume() {
    if (skeletonAnimation) skeletonAnimation->SetTimeScale(oldTimeScale);
}

void SkeletonAnimaCommand::SetTimeScale(float timeScale) {
    // Remembered so that Resume returns to it: at 1.5, a pause goes to 0 and then back to 1.5.
    oldTimeScale = timeScale;
    Resume();
}

void TurnCommand::Face(float scale) const {
    if (target) target->SetScaleX(scale);
}

void TweenCommand::Run(Tween next) {
    tween.Kill();
    tween = std::move(next);
}

// Speed becomes a fixed duration: from {0, 0} to {3, 4} at speed 2 takes 5 / 2 = 2.5 s. Members
// initialise in declaration order, so initPos and to must be declared before duration.
MoveCommand::MoveCommand(Node* target, Vec2 to, float speed, Then moveFinished)
    : target(target),
      to(to),
      initPos(target->LocalPosition()),
      duration(Distance(initPos, to) / speed),
      moveFinished(std::move(moveFinished)) {}

void MoveCommand::WalkTo(Vec2 point) {
    if (!target) return;
    Run(Tweens::Move(target.Get(), point, duration).SetEase(ease).OnComplete(Notify(moveFinished)));
}

void MoveCommand::ReInit() {
    if (target) target->SetLocalPosition(initPos);
    moveFinished = {};
    tween.Kill();
}

void OrderCommand::Execute() {
    if (renderer) renderer->SetSortingOrder(order);
}

void OrderCommand::ReInit() {
    if (renderer) renderer->SetSortingOrder(oldOrder);
}

void DelayCommand::Execute() {
    Run(Tweens::Delay(this, delay, Notify(callBack)));
}

void DelayCommand::ReInit() {
    tween.Kill();
    callBack = {};
}

void FadeCommand::FadeTo(float alpha) {
    if (target) Run(Tweens::Fade(target.Get(), alpha, duration));
}

void FadeCommand::ReInit() {
    // Stopped first, so that the fade cannot overwrite the restored alpha.
    tween.Kill();
    if (target) target->SetAlpha(initValue);
}

void GroupCommand::Tell(void (ICommand::*operation)()) const {
    // Runs in list order, first to last.
    for (const auto& command : commands) (*command.*operation)();
}
