/*
 * Several strands overlap on the building's own command list: `role1`'s run in `Step1` starts each
 * of the others on its way, without awaiting them. `Step1_1` goes on into `Step3`, which alone
 * ends in `NormalAnima`. So `role2`'s round sets the length of the play, and everyone starts over
 * when it is done, wherever the rest have got to.
 */
#include "map/animation/scenes/scripted_scene.h"

/// The training yard: a runner does his lap, the drillmaster makes her round, and a recruit slinks
/// off.
class BuildingAnimation13 : public ScriptedScene {
    static constexpr Vec2 kLeftCorner{-2.62f, 2.14f};
    static constexpr Vec2 kBehindTheHall{1.74f, 3.43f};

    Chain Step1() override;
    Chain Step1_1();
    Chain Step1_2();
    Chain Step2();
    Chain Step3();

    Bound<Skeleton> role1{this, "role1"};
    Bound<Skeleton> role2{this, "role2"};
    Bound<Skeleton> role3{this, "role3"};
    Bound<Skeleton> role4{this, "role4"};
};

REGISTER_COMPONENT(BuildingAnimation13);

Chain BuildingAnimation13::Step1() {
    // Comes to 1.5, while `role2` makes for the same corner at the default 0.5.
    constexpr float kRunning = 3 * roleMoveSpeed;
    Turn(role1, -1);
    Loop(role1, "zhengmianpao");
    co_await Walk(role1, kLeftCorner, kRunning);
    Step1_1();
    Order(role1, 8);
    Turn(role1, 1);
    co_await Walk(role1, {-0.12f, 0.74f}, kRunning);
    Loop(role1, "beimianpao");
    co_await Walk(role1, {2.346f, 1.748f}, kRunning);
    Step1_2();
    Turn(role1, -1);
    Order(role1, 6);
    Loop(role1, "beimianpao");
    co_await Walk(role1, {0.798f, 2.628f}, kRunning);
    Step2();
}

Chain BuildingAnimation13::Step1_1() {
    Turn(role2, -1);
    Loop(role2, "z_zou");
    co_await Walk(role2, kLeftCorner);
    Order(role2, 8);
    Turn(role2, 1);
    co_await Walk(role2, {-1.65f, 1.52f});
    co_await Play(role2, "z_fankan");
    Loop(role2, "z_zou");
    co_await Walk(role2, {0.31f, 0.78f});
    co_await Play(role2, "z_guangwang");
    Step3();
}

Chain BuildingAnimation13::Step1_2() {
    co_await Play(role3, "zhuantou");
    Loop(role3, "daiji");
}

Chain BuildingAnimation13::Step2() {
    co_await Wait(2);
    Order(role4, 6);
    Loop(role4, "tpn_z_z");
    co_await Walk(role4, {2.3f, 1.62f});
    co_await Play(role4, "tpn_zhuantou");
    Loop(role4, "tpn_b_z");
    co_await Walk(role4, {3.45f, 2.5f});
    Turn(role4, -1);
    Order(role4, 0);
    // Not awaited, as nothing follows it here; `role2` makes for the same place in `Step3`, where
    // the wait is needed to hold back the restart.
    Walk(role4, kBehindTheHall);
}

Chain BuildingAnimation13::Step3() {
    Loop(role2, "b_zou");
    co_await Walk(role2, {3.54f, 2.42f});
    Turn(role2, -1);
    Order(role2, 0);
    co_await Walk(role2, kBehindTheHall);
    NormalAnima();
}
