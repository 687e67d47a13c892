/*
 * A direction starts its command at once, through the subclass's `Record`, and the cue it returns
 * only hangs a handler on a command that has been executed. A script may therefore drop a cue and
 * let the action go on beside the next one. `MovieClips` keeps its commands in order, so that a
 * strand can be paused, resumed or put back.
 */
#include "map/animation/scenes/stagecraft.h"

template <class Command, class... Args>
std::shared_ptr<Command> Stagecraft::Run(Args... args) {
    const auto command = std::make_shared<Command>(args...);
    Record(command);
    return command;
}

Cue Stagecraft::Play(Skeleton* role, const char* clip) {
    return End(Run<SkeletonAnimaCommand>(role, clip, false));
}

Cue Stagecraft::Loop(Skeleton* role, const char* clip) {
    return End(Run<SkeletonAnimaCommand>(role, clip, true));
}

void Stagecraft::LoopAtSpeed(Skeleton* role, const char* clip, float timeScale) {
    Run<SkeletonAnimaCommand>(role, clip, true)->SetTimeScale(timeScale);
}

std::shared_ptr<TurnCommand> Stagecraft::Turn(Skeleton* role, float scaleX) {
    return Run<TurnCommand>(role, scaleX);
}

void Stagecraft::Order(Node* actor, int offset) {
    Run<OrderCommand>(actor, building.GetRendererOrderByName(actor->Name(), offset));
}

Cue Stagecraft::Wait(float seconds) {
    return Cue([delay = Run<DelayCommand>(seconds)](ICommand::Then handler) {
        delay->callBack = std::move(handler);
    });
}

void Stagecraft::Fade(Graphic* picture, float alpha, float seconds) {
    Run<FadeCommand>(picture, alpha, seconds);
}

Cue Stagecraft::Walk(Skeleton* role, Vec2 to, float speed) {
    return Arrival(Slide(role->GetNode(), to, speed));
}

Cue Stagecraft::WalkFor(float seconds, Skeleton* role, Vec2 to) {
    const auto walk = std::make_shared<MoveCommand>(role->GetNode(), to);
    // Set before `Record`, which executes the walk; `Slide` sets its ease at the same point.
    walk->SetDuration(seconds);
    Record(walk);
    return Arrival(walk);
}

Stagecraft::Move Stagecraft::Slide(Node* actor, Vec2 to, float speed, Ease ease) {
    const auto move = std::make_shared<MoveCommand>(actor, to, speed);
    move->SetEase(ease);
    Record(move);
    return move;
}

Cue Stagecraft::Arrival(const Move& move) {
    return Cue([move](ICommand::Then handler) { move->SetMoveFinished(std::move(handler)); });
}

Cue Stagecraft::Back(const Move& move) {
    // The outward walk's handler is dropped first, so that the way back cannot call it a second
    // time.
    move->SetMoveFinished({});
    move->Undo();
    return Arrival(move);
}

Cue Stagecraft::End(const std::shared_ptr<SkeletonAnimaCommand>& clip) {
    return Cue([clip](ICommand::Then handler) { clip->SetPlayFinished(std::move(handler)); });
}

void MovieClips::ExecuteCommand(std::shared_ptr<ICommand> command) {
    command->Execute();
    commands.push_back(std::move(command));
}

void MovieClips::ReInit() {
    // The list is emptied before the resets, so a command recorded meanwhile is kept. Going
    // backwards gives the earliest command on an actor the last word: after orders 22 and 30, that
    // of 22 is reset last.
    const CommandList recorded = std::exchange(commands, {});
    for (const auto& command : recorded | std::views::reverse) command->ReInit();
}

void MovieClips::Pause() {
    for (const auto& command : commands) command->Pause();
}

void MovieClips::Resume() {
    for (const auto& command : commands) command->Resume();
}
