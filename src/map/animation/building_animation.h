#pragma once

#include <map>

#include "engine/draw/image.h"
#include "engine/scene/bound.h"
#include "map/animation/commands.h"

enum class BuildingAnimationState { None, Noraml, Lock, UnLocking };

/// What is to be seen on a building's plot: the vacant lot, the building site, or the building at
/// work. Subclasses direct a little scene with commands, which are recorded here so that the scene
/// can be paused, and put back to its start in order to loop.
class BuildingAnimation : public Component {
public:
    using Then = ICommand::Then;

    virtual void SetSortingOrder(int order) { buildingSortingLayer = order; }
    virtual void NormalAnima() { SwitchAnimationState(BuildingAnimationState::Noraml); }
    virtual void LockAnima() { SwitchAnimationState(BuildingAnimationState::Lock); }
    /// Raises the building. A reset on the way cancels `callBack`.
    virtual void UnLockAnima(Then callBack);
    virtual void Pause();
    virtual void Resume();
    virtual void Clear() { ReInit(); }

    template <class Command>
    std::shared_ptr<Command> AddAndExecuteCommand(std::shared_ptr<Command> command) {
        command->Execute();
        commands.push_back(command);
        return command;
    }
    /// Builds, executes and records: `Execute<MoveCommand>(door, Vec2{1, 3}, 2, [this] { ... })`.
    template <class Command, class... Args>
    std::shared_ptr<Command> Execute(Args&&... args) {
        return AddAndExecuteCommand(std::make_shared<Command>(std::forward<Args>(args)...));
    }
    /// Puts every actor back as it stood before the cycle's first command on it.
    void ReInit();

    BuildingAnimationState AnimationState() const { return animationState; }
    void SwitchAnimationState(BuildingAnimationState state);

    int GetDefaultSortingOrder(const std::string& strName) const {
        return defaultSortingOrder.at(strName);
    }
    int GetRendererOrderByName(const std::string& strName, int addSortingOrder) const;

    void ShowUpgradeEffect();
    /// Flashes a ring round the plot.
    void ShowLookAtEffect();

    void Configure(LayoutAttributes& attributes) override;
    void OnCreate() override;
    void OnDestroy() override { Clear(); }

protected:
    /// The fanfare and the burst with which the finished building appears.
    void PlayFinishedEffect();

    float allTime = 3;
    int buildingId = 0;
    int buildingSortingLayer = 0;
    std::map<std::string, int> defaultSortingOrder;
    /// Commands that a script keeps in order to retrace them; emptied by a reset.
    CommandList undoCommands;
    /// The timers of the unlock; a reset kills them.
    std::vector<Tween> tweens;

private:
    void PopDecorations();
    void SetExtrasMoving(bool moving);
    std::shared_ptr<ICommand> PlayEffect(const std::string& clip, float timeScale);

    Bound<Node> decoratorGroupTf{this, "decoratorGroupTf"};
    Bound<Skeleton> finishedEffect{this, "finishedEffect", Binding::Optional};
    Bound<Node> objNoraml{this, "objNoraml", Binding::Optional};
    Bound<Node> objLock{this, "objLock", Binding::Optional};
    Bound<Node> objUnlocking{this, "objUnlocking", Binding::Optional};
    Bound<SpriteRenderer> selectSr{this, "selectSr"};

    BuildingAnimationState animationState = BuildingAnimationState::None;
    CommandList commands;
    std::shared_ptr<ICommand> unlockEffect;
    std::shared_ptr<ICommand> upgradeEffect;
    Tween showSeq;
    /// The size of each decoration as the template has it, which an unlock grows it back to.
    std::vector<Vec2> decorationScales;
};
