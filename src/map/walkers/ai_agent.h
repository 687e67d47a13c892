#pragma once

#include "map/stroll.h"
#include "map/walkers/ai_path.h"

/// A townsperson on foot, and the moves that take one about an islet and over a bridge. Agents
/// belong to a building, start on its islet, and move only while they are ticked.
class AIAgentBase : public Component {
public:
    using Callback = std::function<void()>;

    /// Starts afresh on this cell.
    void BeginOn(AIPath* bornedAiPath);
    virtual void Tick(float dt) { moveTweener.Step(dt); }

    AIPath* CurPath() const { return curAiPath.Get(); }
    float Speed() const { return speed; }

    void SetPositon(Vec2 pos) { GetNode()->SetWorldPosition(pos); }
    void MoveTo(Vec2 pos, Callback onFinish);
    void MoveFollowPath(std::vector<Vec2> positions, Callback onFinish);
    // The three legs of a crossing, by the current door.
    void MoveOutDoor(Callback onFinish);
    void MoveToConecectedOutDoor(Callback onFinish);
    void MoveInDoor(Callback onFinish);

    void Configure(LayoutAttributes& attributes) override;

protected:
    virtual void InitFSMStates() = 0;

    Dir curDoorDir = Dir::None;
    Dir nextDoorDir = Dir::None;

private:
    void Dress();
    void PassDoor(Vec2 to, Callback onFinish);
    void UpdateDir(Vec2 nextPoint);

    Bound<Node> roleTf{this, "roleTf", Binding::Optional};
    /// The townsfolk whom this agent may turn out to be.
    std::vector<std::string> folk;
    float speed = 0.3f;
    Handle<AIPath> curAiPath;
    Stroll moveTweener;
};

/// Patrols its own islet, from door to door without end.
class Agent1 : public AIAgentBase {
protected:
    void InitFSMStates() override;
    /// Walks to the next door.
    void RandomNextPotrol();
    virtual void ArriveAtDoor();
};

/// Runs errands all over the island: makes for the bridges, and crosses them.
class ErrandRunner : public Agent1 {
private:
    void ArriveAtDoor() override;
    void SetOffForAnotherDoor();
};
