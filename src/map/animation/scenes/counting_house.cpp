#include "map/animation/scenes/scripted_scene.h"

/// The counting house: a beggar sits by the door. A gambler goes in with a sack of gold, and leaves
/// by the side door wearing a barrel.
class BuildingAnimation12 : public ScriptedScene {
    Chain Step1() override;
    Chain Step2();

    Bound<Skeleton> door{this, "door"};
    Bound<Skeleton> beggar{this, "beggar"};
    Bound<Skeleton> role1{this, "role1"};
    Bound<Skeleton> role2{this, "role2"};
};

REGISTER_COMPONENT(BuildingAnimation12);

Chain BuildingAnimation12::Step1() {
    Loop(beggar, "qigai_idle");
    Loop(role1, "dutu_move");
    Turn(role1, -1);
    co_await Walk(role1, {4.37f, 3.33f});
    Order(role1, 6);
    Turn(role1, 1);
    co_await Walk(role1, {2.67f, 2.43f});
    Loop(role1, "dutu_bei_move");
    co_await Walk(role1, {2.26f, 2.71f});
    Wait(0.2f).Then([this] { Order(role1, 0); });
    Play(door, "animation");
    Order(role1, 4);
    co_await Walk(role1, {0.64f, 4.24f});
    Step2();
}

Chain BuildingAnimation12::Step2() {
    Loop(role2, "luoti_move");
    Turn(role2, -1);
    co_await Walk(role2, {-1.049f, 2.3f});
    Order(role2, 6);
    co_await Walk(role2, {-1.74f, 1.77f});
    Loop(role2, "luoti_bei_move");
    Turn(role2, -1);
    co_await Walk(role2, {-3.23f, 2.61f});
    Order(role2, 0);
    Turn(role2, 1);
    co_await Walk(role2, {-1.574f, 3.572f});
    NormalAnima();
}
