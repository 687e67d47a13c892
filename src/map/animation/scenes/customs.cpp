/*
 * Moves four travellers through a queue that is held as a number for each, not as a list.
 * ChangeQueue takes one off every number, and GoQueue then decides from the new number whether a
 * traveller steps up, goes home or does nothing. CheckStart handles whoever reaches place 0 and
 * leads to the next ChangeQueue, directly or, for the smuggler, by way of Shoot. Chains hold
 * references into `queue`, which works because it is a fixed array in the scene.
 */
#include "map/animation/scenes/scripted_scene.h"

/// The customs house: four travellers queue to be checked. Three go home, and the guard deals with
/// the smuggler.
class BuildingAnimation3 : public ScriptedScene {
    struct QueueRole {
        Skeleton* role = nullptr;
        /// 0 is the head of the queue, and -1 has just been let through.
        int queueIndex = 0;
        // Makes CheckStart call Arrest and Shoot instead of moving the queue on.
        bool isWaring = false;
        // Keeps GoQueue from sending the smuggler home when his number falls to -1. It has to be
        // set before Shoot calls ChangeQueue.
        bool isDeath = false;
    };

    static constexpr int kSmuggler = 1;
    // The four travellers less the smuggler, who never reaches GoHomeFinished.
    static constexpr int kLetThrough = 3;
    static constexpr float kSecondsApart = 3;
    static constexpr std::array<Vec2, 4> queuePos{
        {{0.69f, 0.77f}, {2.13f, 1.38f}, {3.38f, 2.04f}, {4.4f, 2.55f}}};

    Chain Step1() override;
    Chain Arrive(QueueRole& traveller);
    Chain GoQueue(QueueRole& traveller);
    void ChangeQueue();
    Chain CheckStart(QueueRole& traveller);
    Chain Arrest(QueueRole& smuggler);
    Chain Shoot();
    Chain GoDie(QueueRole& smuggler);
    Chain GoHome(Skeleton* role);
    void GoHomeFinished();

    Bound<Skeleton> role1{this, "role1"};
    Bound<Skeleton> role2{this, "role2"};
    Bound<Skeleton> role3{this, "role3"};
    Bound<Skeleton> role4{this, "role4"};
    Bound<Skeleton> role5{this, "role5"};
    Bound<Skeleton> roleCheck{this, "roleCheck"};
    std::array<QueueRole, 4> queue;
    int totalCount = 0;
};

REGISTER_COMPONENT(BuildingAnimation3);

Chain BuildingAnimation3::Step1() {
    totalCount = 0;
    // Building the entries afresh also clears the flags and numbers left by an earlier run.
    queue = {{{role1, 0}, {role2, 1}, {role3, 2}, {role4, 3}}};
    queue[kSmuggler].isWaring = true;
    for (QueueRole& traveller : queue) Arrive(traveller);
    Loop(role5, "b_daiji");
    Loop(roleCheck, "daiji");
    co_return;
}

Chain BuildingAnimation3::Arrive(QueueRole& traveller) {
    // The travellers set out at 0, 3, 6 and 9 seconds.
    co_await Wait(float(traveller.queueIndex) * kSecondsApart);
    Loop(traveller.role, "z_zou");
    co_await Walk(traveller.role, {5.33f, 3.01f});
    GoQueue(traveller);
}

Chain BuildingAnimation3::GoQueue(QueueRole& traveller) {
    // Only -1 sends a traveller home. The first one is at -1 after his own check and at -2 after
    // the next, so later changes do not start him off again.
    if (traveller.queueIndex == -1 && !traveller.isDeath) GoHome(traveller.role);
    if (traveller.queueIndex < 0) co_return;

    Loop(traveller.role, "z_zou");
    Order(traveller.role, 12);
    Turn(traveller.role, -1);
    co_await Walk(traveller.role, queuePos[traveller.queueIndex]);
    if (traveller.queueIndex == 0) {
        CheckStart(traveller);
    } else {
        Loop(traveller.role, "z_daiji");
    }
}

void BuildingAnimation3::ChangeQueue() {
    for (QueueRole& traveller : queue) {
        --traveller.queueIndex;
        GoQueue(traveller);
    }
}

Chain BuildingAnimation3::CheckStart(QueueRole& traveller) {
    Play(traveller.role, "hesuan");
    co_await Play(roleCheck, "zuohesuan");
    Loop(roleCheck, "daiji");
    if (traveller.isWaring) {
        // Arrest and Shoot start at the same moment and both direct role5. The 4.8 seconds in
        // Shoot must therefore outlast the clips in Arrest, or the two would give him orders at
        // once.
        Arrest(traveller);
        Shoot();
    } else {
        ChangeQueue();
    }
}

Chain BuildingAnimation3::Arrest(QueueRole& smuggler) {
    co_await Play(smuggler.role, "z_yichang");
    Loop(smuggler.role, "z_huxi");
    co_await Play(role5, "b_zhihui");
    GoDie(smuggler);
    Loop(role5, "b_daiji");
}

Chain BuildingAnimation3::Shoot() {
    co_await Wait(4.8f);
    Loop(role5, "b_zou");
    co_await Walk(role5, {0, 1.4f});
    Turn(role5, -1);
    co_await Play(role5, "b_kaiqiang");
    // The queue moves up as soon as the shot is over, while role5 is still walking to his next
    // post.
    ChangeQueue();
    Loop(role5, "z_zou");
    co_await Walk(role5, {-0.93f, 0.8f});
    Turn(role5, 1);
    Loop(role5, "b_daiji");
}

Chain BuildingAnimation3::GoDie(QueueRole& smuggler) {
    smuggler.isDeath = true;
    Order(smuggler.role, 5);
    Loop(smuggler.role, "b_zou");
    co_await Walk(smuggler.role, {-0.95f, 2});
    Turn(smuggler.role, 1);
    Play(smuggler.role, "siwang");
}

Chain BuildingAnimation3::GoHome(Skeleton* role) {
    Loop(role, "b_zou");
    Turn(role, -1);
    co_await Walk(role, {-0.38f, 1.48f});
    Loop(role, "z_zou");
    co_await Walk(role, {-1.42f, 0.94f});
    Loop(role, "b_zou");
    co_await Walk(role, {-3.96f, 2.43f});
    Order(role, 0);
    Turn(role, 1);
    co_await Walk(role, {-1.79f, 3.75f});
    GoHomeFinished();
}

void BuildingAnimation3::GoHomeFinished() {
    if (++totalCount == kLetThrough) NormalAnima();
}
