#pragma once

#include "engine/layout/layout.h"
#include "map/animation/scenes/stagecraft.h"

/// A building whose people act a little play, over and over. The last step of the play calls
/// `NormalAnima`, which puts everyone back and starts it again. Places are local positions in the
/// building's layout, and its art is drawn to fit them.
class ScriptedScene : public BuildingAnimation, public Stagecraft {
public:
    ScriptedScene() : Stagecraft(static_cast<const BuildingAnimation&>(*this)) {}

    void NormalAnima() override;

protected:
    virtual Chain Step1() = 0;

    /// A walk that `WalkBack` retraces; the last one first.
    Cue WalkAndPush(Skeleton* role, Vec2 to);
    Cue WalkBack();

private:
    void Record(std::shared_ptr<ICommand> command) override;
    Move GetUndoMoveCommand() const;
};
