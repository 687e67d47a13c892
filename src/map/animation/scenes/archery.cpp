/*
 * Runs two strands side by side: role2 shoots on timers of his own while role1 comes through the
 * doors and walks to his place. A chain called without co_await returns at its first wait, so
 * Step1 can set ShootArrow1 going and then count its own 2 seconds. Neither strand checks on the
 * other, so they meet only if waits, walks and clips keep their lengths.
 */
#include "map/animation/scenes/scripted_scene.h"

/// The archery range: after a shot at the butt, the archer takes an apple off a recruit's head.
class BuildingAnimation9 : public ScriptedScene {
    static constexpr float kDoorSpeed = 2;

    Chain Step1() override;
    Chain Step2();
    Chain ShootArrow1();
    Chain ShootTheApple();

    Bound<Node> doorLeft{this, "doorLeft"};
    Bound<Node> doorRight{this, "doorRight"};
    Bound<Skeleton> role1{this, "role1"};
    Bound<Skeleton> role2{this, "role2"};
    Bound<Skeleton> role3{this, "role3"};
    Bound<Skeleton> role4{this, "role4"};
};

REGISTER_COMPONENT(BuildingAnimation9);

Chain BuildingAnimation9::Step1() {
    Loop(role3, "kan");
    Loop(role4, "juzhong");
    ShootArrow1();
    co_await Wait(2);
    Step2();
}

Chain BuildingAnimation9::ShootArrow1() {
    Loop(role2, "daiji");
    co_await Wait(1);
    co_await Play(role2, "shejian");
    Loop(role2, "daiji");
}

Chain BuildingAnimation9::Step2() {
    const Move right = Slide(doorRight, {1.469f, 3.594f}, kDoorSpeed, Ease::InCirc);
    const Move left = Slide(doorLeft, {0.391f, 3.082f}, kDoorSpeed, Ease::InCirc);
    co_await Arrival(left);
    Loop(role1, "zou");
    co_await Walk(role1, {1.169f, 2.652f});
    Back(left);
    Back(right);
    Order(role1, 10);
    ShootTheApple();
    // Awaiting a loop goes on at the end of its first cycle, while the clip itself repeats until
    // another replaces it.
    co_await Loop(role1, "daiji");
    Loop(role1, "zou");
    co_await Walk(role1, {1.944706f, 2.281627f});
    co_await Play(role1, "zhongjian");
    NormalAnima();
}

Chain BuildingAnimation9::ShootTheApple() {
    // Counted from the moment role1 stops inside the doors, to fit his pause, walk and hit in
    // Step2.
    co_await Wait(3.47f);
    co_await Play(role2, "sheren");
    Play(role2, "daiji");
}
