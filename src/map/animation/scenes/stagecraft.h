#pragma once

#include "map/animation/building_animation.h"
#include "map/animation/scenes/chain.h"

/// The words in which scenes are written. Each builds one command, executes it and records it.
class Stagecraft {
public:
    using Move = std::shared_ptr<MoveCommand>;

    static constexpr float roleMoveSpeed = 0.5f;

    explicit Stagecraft(const BuildingAnimation& building) : building(building) {}
    virtual ~Stagecraft() = default;

    Cue Play(Skeleton* role, const char* clip);
    /// The cue is the end of a round of the clip.
    Cue Loop(Skeleton* role, const char* clip);
    void LoopAtSpeed(Skeleton* role, const char* clip, float timeScale);
    std::shared_ptr<TurnCommand> Turn(Skeleton* role, float scaleX);
    /// Puts an actor `offset` places in front of the building's own order.
    void Order(Node* actor, int offset);
    void Order(Skeleton* role, int offset) { Order(role->GetNode(), offset); }
    Cue Wait(float seconds);
    void Fade(Graphic* picture, float alpha, float seconds);

    Cue Walk(Skeleton* role, Vec2 to, float speed = roleMoveSpeed);
    /// A walk that takes the same time however long the way is.
    Cue WalkFor(float seconds, Skeleton* role, Vec2 to);
    /// A move that the script keeps, in order to take it `Back` later.
    Move Slide(Node* actor, Vec2 to, float speed, Ease ease = Ease::Linear);
    static Cue Arrival(const Move& move);
    static Cue Back(const Move& move);
    static Cue End(const std::shared_ptr<SkeletonAnimaCommand>& clip);

protected:
    virtual void Record(std::shared_ptr<ICommand> command) = 0;

private:
    template <class Command, class... Args>
    std::shared_ptr<Command> Run(Args... args);

    const BuildingAnimation& building;
};

/// A strand of a scene with a command list of its own, which is reset and paused by itself.
class MovieClips : public Stagecraft {
public:
    using Stagecraft::Stagecraft;
    ~MovieClips() override { ReInit(); }

    void ExecuteCommand(std::shared_ptr<ICommand> command);
    void ReInit();
    void Pause();
    void Resume();
    /// Lets go of the commands and leaves the actors as they are, for a strand that never ends.
    void Forget() { commands.clear(); }

private:
    void Record(std::shared_ptr<ICommand> command) override { ExecuteCommand(std::move(command)); }

    CommandList commands;
};
