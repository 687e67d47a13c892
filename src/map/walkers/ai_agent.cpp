/*
 * Moves townspeople between the doors of an islet and, for errand runners, over bridges to the
 * next one. Each move hands the Stroll a callback that begins the following move, so a patrol is a
 * chain of callbacks driven by Tick. BeginOn starts the chain. After that, curDoorDir changes only
 * on arrival, so during a walk it still names the door that the agent came from.
 */
#include "map/walkers/ai_agent.h"

#include "base/random.h"
#include "engine/animation/skeleton.h"
#include "engine/layout/layout.h"
#include "engine/layout/layout_element.h"

REGISTER_COMPONENT(Agent1);
REGISTER_COMPONENT(ErrandRunner);

void AIAgentBase::Configure(LayoutAttributes& attributes) {
    attributes.Read("walkSpeed", speed);
    folk = SplitWords(attributes.Get<std::string>("folk", {}));
    moveTweener.onTurn = [this](Vec2 nextPoint) { UpdateDir(nextPoint); };
}

void AIAgentBase::BeginOn(AIPath* bornedAiPath) {
    // If the new path offers no curve, no new walk replaces the old one, which would otherwise go
    // on.
    moveTweener.Stop();
    curAiPath = bornedAiPath;
    Dress();
    InitFSMStates();
}

void AIAgentBase::Dress() {
    auto* figure = GetNode()->GetInChildren<Skeleton>();
    if (!figure || folk.empty()) return;
    // Copied before SetData swaps the figure's data, so that the new figure takes up the same
    // clip.
    const std::string gait(figure->CurrentClip());
    figure->SetData("Folk/" + folk[Random::Cosmetic().Range(0, int(folk.size()))]);
    figure->Loop(gait);
}

void AIAgentBase::UpdateDir(Vec2 nextPoint) {
    // A point straight above or below counts as left.
    if (roleTf) roleTf->SetScale({nextPoint.x > GetNode()->WorldPosition().x ? 1.0f : -1.0f, 1});
}

void AIAgentBase::MoveTo(Vec2 pos, Callback onFinish) {
    MoveFollowPath({pos}, std::move(onFinish));
}

void AIAgentBase::MoveFollowPath(std::vector<Vec2> positions, Callback onFinish) {
    moveTweener.Start(GetNode(), std::move(positions), speed, std::move(onFinish));
}

void AIAgentBase::PassDoor(Vec2 to, Callback onFinish) {
    curAiPath->OpenDoor(curDoorDir);
    MoveTo(to, [this, onFinish] {
        curAiPath->CloseDoor(curDoorDir);
        onFinish();
    });
}

void AIAgentBase::MoveOutDoor(Callback onFinish) {
    PassDoor(curAiPath->GetOutDoorPos(curDoorDir), std::move(onFinish));
}

void AIAgentBase::MoveInDoor(Callback onFinish) {
    PassDoor(curAiPath->GetInDoorPos(curDoorDir), std::move(onFinish));
}

void AIAgentBase::MoveToConecectedOutDoor(Callback onFinish) {
    AIPath* neighbour = curAiPath->GetConnectedPath(curDoorDir);
    // The agent stays where it is, with path and door unchanged, so a MoveInDoor that follows
    // leads back in by the same door.
    if (!neighbour) return onFinish();
    const Dir farDoor = Tools::Inversed(curDoorDir);
    MoveTo(neighbour->GetOutDoorPos(farDoor), [=, this] {
        // Switched only on arrival, so that the MoveInDoor that follows opens and closes the
        // neighbour's door.
        curAiPath = neighbour;
        curDoorDir = farDoor;
        onFinish();
    });
}

void Agent1::InitFSMStates() {
    curDoorDir = Tools::RandomOneOtherDir(Tools::RandomOneOtherDir(Dir::Right));
    nextDoorDir = Tools::RandomOneOtherDir(curDoorDir);
    RandomNextPotrol();
}

void Agent1::RandomNextPotrol() {
    std::vector<Vec2> path = CurPath()->GetPath(curDoorDir, nextDoorDir);
    // No walk starts, so no callback carries the patrol on.
    if (path.empty()) return;
    SetPositon(path.front());
    MoveFollowPath(std::move(path), [this] {
        curDoorDir = nextDoorDir;
        ArriveAtDoor();
    });
}

void Agent1::ArriveAtDoor() {
    nextDoorDir = Tools::RandomOneOtherDir(curDoorDir);
    RandomNextPotrol();
}

void ErrandRunner::ArriveAtDoor() {
    if (!CurPath()->HasBridge(curDoorDir)) return SetOffForAnotherDoor();
    MoveOutDoor([this] {
        MoveToConecectedOutDoor([this] { MoveInDoor([this] { SetOffForAnotherDoor(); }); });
    });
}

void ErrandRunner::SetOffForAnotherDoor() {
    nextDoorDir = Tools::RandomOneOtherDir(curDoorDir);
    for (const Dir door : AIPath::kDoors) {
        // A random door that has a bridge stands; otherwise the first bridged door in kDoors
        // replaces it. An agent that came in by Left and drew an unbridged Up takes Down if that
        // has a bridge. The current door is left out, so at a dead end the agent crosses the islet
        // before it can go back.
        const bool isBetter = CurPath()->HasBridge(door) && !CurPath()->HasBridge(nextDoorDir);
        if (door != curDoorDir && isBetter) nextDoorDir = door;
    }
    RandomNextPotrol();
}
