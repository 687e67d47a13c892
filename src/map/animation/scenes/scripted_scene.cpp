/*
 * Runs a looping play on the building's command list, and keeps a stack of walks so that a role
 * can retrace them.
 */
#include "map/animation/scenes/scripted_scene.h"

void ScriptedScene::NormalAnima() {
    ReInit();
    Step1();
    SwitchAnimationState(BuildingAnimationState::Noraml);
}

void ScriptedScene::Record(std::shared_ptr<ICommand> command) {
    AddAndExecuteCommand(std::move(command));
}

Cue ScriptedScene::WalkAndPush(Skeleton* role, Vec2 to) {
    const Move walk = Slide(role->GetNode(), to, roleMoveSpeed);
    undoCommands.push_back(walk);
    return Arrival(walk);
}

Cue ScriptedScene::WalkBack() {
    // The pointer is taken before the pop, and a walk must still be on the stack.
    const Move walk = GetUndoMoveCommand();
    undoCommands.pop_back();
    return Back(walk);
}

Stagecraft::Move ScriptedScene::GetUndoMoveCommand() const {
    return std::dynamic_pointer_cast<MoveCommand>(undoCommands.back());
}
