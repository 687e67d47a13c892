/*
 * Leads the couple up, through the ceremony and in at the double door, then sends role1 and
 * roleMan running out by the side door. Step1, Step2 and Step3 each start the next as their last
 * act. Where several figures act at once, one is awaited and the others run beside it, so the
 * awaited one has to be the last to finish, or finish with them.
 */
#include "map/animation/scenes/scripted_scene.h"

/// The chapel: a couple is wed on the steps and goes in. Then the priest bolts from the side door,
/// with the groom, who has seen the bill, at his heels.
class BuildingAnimation14 : public ScriptedScene {
    static constexpr Vec2 pos0{-2.82f, 5.15f};
    static constexpr Vec2 pos1{-4.89f, 3.68f};
    static constexpr Vec2 pos2{-3.71f, 3.03f};

    Chain Step1() override;
    Chain Step2();
    Chain Step3();
    Chain WalkUp(Skeleton* role, const char* clip, Vec2 corner, int order, Vec2 place);
    Chain CloseSideDoor();
    Chain Runing(Skeleton* role);

    Bound<Skeleton> door1{this, "door1"};
    Bound<Skeleton> door2{this, "door2"};
    Bound<Skeleton> roleMan{this, "roleMan"};
    Bound<Skeleton> roleWoman{this, "roleWoman"};
    Bound<Skeleton> role1{this, "role1"};
};

REGISTER_COMPONENT(BuildingAnimation14);

Chain BuildingAnimation14::Step1() {
    WalkUp(roleWoman, "xinniang_move", {5.72f, 4.98f}, 16, {2.795f, 3.42f});
    // Both walks last 7 + 9 = 16 seconds and start together, so waiting for roleMan is enough for
    // the two of them.
    co_await WalkUp(roleMan, "xinlang_move", {5.198f, 4.9f}, 17, {2.445f, 3.27f});
    Loop(roleMan, "xinlang_bei_idle");
    Loop(roleWoman, "xinniang_bei_idle");
    Step2();
}

// Fixed times keep the two side by side, though their ways differ in length.
Chain BuildingAnimation14::WalkUp(Skeleton* role, const char* clip, Vec2 corner, int order,
                                  Vec2 place) {
    Loop(role, clip);
    Turn(role, -1);
    co_await WalkFor(7, role, corner);
    // At the corner roleWoman gets 16 and roleMan 17, which keeps him in front of her where they
    // overlap.
    Order(role, order);
    Turn(role, 1);
    co_await WalkFor(9, role, place);
}

Chain BuildingAnimation14::Step2() {
    co_await Play(door2, "shuangmen_kaimen");
    Loop(role1, "jiaohuang_move");
    co_await Walk(role1, {1.548f, 4.357f});
    Loop(role1, "jiaohuang_idle");
    co_await Wait(0.5f);
    co_await Play(role1, "jiaohuang_amen");
    Play(roleMan, "xinlang_duibai");
    co_await Play(roleWoman, "xinniang_duibai");

    Order(roleMan, 0);
    Order(roleWoman, 0);
    Loop(role1, "jiaohuang_bei_move");
    Loop(roleMan, "xinlang_bei_move");
    Loop(roleWoman, "xinniang_bei_move");
    Walk(role1, {0.712f, 4.9f});
    Walk(roleWoman, {0.65f, 5.38f});
    // Both of the couple move by (-2.145, 1.96) from their places on the steps, so they cover the
    // same distance and arrive together.
    co_await Walk(roleMan, {0.3f, 5.23f});
    Play(door2, "shuangmen_guanmen");
    Step3();
}

Chain BuildingAnimation14::Step3() {
    co_await Wait(2);
    co_await Play(door1, "cemen_kaimen");
    Runing(role1);
    co_await Wait(2);
    // This adds 2 seconds of its own, so the door starts to close 4 seconds after role1 appears
    // and 2 after roleMan does.
    CloseSideDoor();
    co_await Runing(roleMan);
    NormalAnima();
}

Chain BuildingAnimation14::CloseSideDoor() {
    co_await Wait(2);
    co_await Play(door1, "cemen_guanmen");
    Play(door1, "cemen_idle");
}

Chain BuildingAnimation14::Runing(Skeleton* role) {
    constexpr float kHaste = 2;
    // The figure went in by the other door, so he is put at the side door at once, before the
    // first walk is built and notes where it starts.
    role->GetNode()->SetLocalPosition({-1.25f, 5.1f});
    Order(role, 2);
    Turn(role, -1);
    LoopAtSpeed(role, "run", kHaste);
    co_await Walk(role, pos2, kHaste * roleMoveSpeed);
    LoopAtSpeed(role, "bei_run", kHaste);
    Turn(role, 1);
    co_await Walk(role, pos1, kHaste * roleMoveSpeed);
    Order(role, 0);
    Turn(role, -1);
    co_await Walk(role, pos0, kHaste * roleMoveSpeed);
}
