/*
 * Takes role1 from the ground to the rampart in four steps, each of which starts the next.
 * RaisePortcullis and Fire run beside these steps on timers, so their waits are tuned to his walks
 * and clips. The scene ends in Fire, with the sentry's clip, and not in Step4, whose walk back may
 * still be going on.
 */
#include "map/animation/scenes/scripted_scene.h"

/// The fort: a gunner fetches a ball, carries it up to the rampart and fires, which wakes the
/// sentry.
class BuildingAnimation6 : public ScriptedScene {
    static constexpr float kDoorSpeed = 5;
    static constexpr float kSizeOnRampart = 0.7f;

    Chain Step1() override;
    Chain Step2();
    Chain Step3();
    Chain Step4();
    Chain RaisePortcullis();
    Chain Fire();

    Bound<Node> door1{this, "door1"};
    Bound<Node> door2{this, "door2"};
    Bound<Node> wall{this, "wall"};
    Bound<Skeleton> role1{this, "role1"};
    Bound<Skeleton> role2{this, "role2"};
    Bound<Skeleton> cannon{this, "cannon"};
    Bound<Skeleton> flag{this, "flag"};
};

REGISTER_COMPONENT(BuildingAnimation6);

Chain BuildingAnimation6::Step1() {
    // Step4 leaves him at 0.7 of his size, and the scale is set directly, without a command that
    // could take it back.
    role1->GetNode()->SetScale(1);
    Loop(flag, "animation");
    Loop(cannon, "fangpao_idle");
    Loop(role2, "liaotian_idle");
    Turn(role1, -1);
    Loop(role1, "fangpaoren_move");
    co_await Walk(role1, {-2.98f, 2.43f});
    Order(role1, 6);
    Turn(role1, 1);
    co_await Walk(role1, {-1.22f, 1.36f});
    Loop(role1, "fangpaoren_bei_move");
    co_await Walk(role1, {-0.738f, 1.58f});
    Step2();
}

Chain BuildingAnimation6::Step2() {
    Loop(role1, "fangpaoren_pao_move");
    co_await Walk(role1, {-0.04f, 1.07f});
    Loop(role1, "fangpaoren_pao_bei_move");
    co_await Walk(role1, {1.58f, 2.05f});
    Step3();
}

Chain BuildingAnimation6::Step3() {
    Order(wall, 3);
    RaisePortcullis();
    // After 1.8 seconds he drops to 0, below the 3 of the wall, and so passes behind it while he
    // walks on.
    Wait(1.8f).Then([this] { Order(role1, 0); });
    Turn(role1, -1);
    co_await Walk(role1, {0.18f, 3.16f});
    Step4();
}

Chain BuildingAnimation6::RaisePortcullis() {
    co_await Wait(0.8f);
    const Move raising = Slide(door1, {0.97f, 4.079f}, kDoorSpeed, Ease::InCirc);
    // The door turns back on time, not on arrival: 0.8 + 1.1 puts it 1.9 seconds after the start
    // of Step3, just after he has changed order.
    co_await Wait(1.1f);
    Back(raising);
}

Chain BuildingAnimation6::Step4() {
    const Move opening = Slide(door2, {0.258f, 5.7f}, kDoorSpeed, Ease::InCirc);
    co_await Arrival(opening);
    Node* gunner = role1->GetNode();
    // He has to stand here before `toCannon` is built, because the move notes its start then and
    // Back returns him to that point.
    gunner->SetLocalPosition({-0.334f, 5.022f});
    gunner->SetScale(kSizeOnRampart);
    Order(role1, 5);
    Turn(role1, 1);
    Loop(role1, "fangpaoren_pao_move");
    const Move toCannon = Slide(gunner, {0.403f, 4.631f}, roleMoveSpeed);
    co_await Arrival(toCannon);

    Fire();
    co_await Play(role1, "fangpaoren_fangpao");
    Turn(role1, -1);
    Loop(role1, "fangpaoren_bei_move");
    // The door is sent back only once he has returned to it.
    co_await Back(toCannon);
    Back(opening);
}

Chain BuildingAnimation6::Fire() {
    Play(cannon, "fangpao").Then([this] { Loop(cannon, "fangpao_idle"); });
    co_await Wait(4.4f);
    co_await Play(role2, "liaotian_boom");
    NormalAnima();
}
