/*
 * Brings role1 out to the anvil, walks role2 round to him in five legs, and sends role2 back the
 * same way after the sale. Each step starts the next at its end, while doors and hammering go on
 * beside them through handlers. The legs pushed in Step2 are paired with the WalkBack calls in
 * Retreat, so a leg added to one needs its partner in the other.
 */
#include "map/animation/scenes/scripted_scene.h"

/// The forge: the smith comes out and hammers a blade, and a customer walks round to buy it.
class BuildingAnimation2 : public ScriptedScene {
    Chain Step1() override;
    Chain Step2();
    Chain Step3();
    Chain Retreat();

    Bound<Node> door{this, "door"};
    Bound<Node> role1{this, "role1"};
    // The same figure as `role1`, bound a second time because moves take a Node and clips take a
    // Skeleton.
    Bound<Skeleton> roleAnimasion1{this, "role1"};
    Bound<Skeleton> roleAnimasion2{this, "role2"};
    Bound<Skeleton> fire{this, "fire"};
};

REGISTER_COMPONENT(BuildingAnimation2);

Chain BuildingAnimation2::Step1() {
    Loop(fire, "jianzhu_huo");
    const Move opening = Slide(door, {1.034f, 3.514f}, 2);
    co_await Arrival(opening);

    const auto stepOut = std::make_shared<MoveCommand>(role1, Vec2{0.48f, 2.71f}, roleMoveSpeed);
    const auto stride =
        std::make_shared<SkeletonAnimaCommand>(roleAnimasion1, "tiejiang_move", true);
    Execute<GroupCommand>(CommandList{stride, stepOut});
    // The handler can be attached after the group has started, since a command reads it only when
    // it completes.
    co_await Arrival(stepOut);

    Order(role1, 1);
    // `opening` is captured by value because the timer may outlive this chain and its locals.
    Wait(0.5f).Then([opening] { Back(opening); });
    co_await Walk(roleAnimasion1, {1.058f, 2.248f});
    // A handler instead of co_await lets Step2 begin while the first hammer clip is still playing.
    Play(roleAnimasion1, "tiejiang_lunchui").Then([this] {
        Loop(roleAnimasion1, "tiejiang_lunchui2");
    });
    Order(role1, 7);
    Step2();
}

Chain BuildingAnimation2::Step2() {
    Skeleton* customer = roleAnimasion2;
    Loop(customer, "lvhaidao_move");
    co_await WalkAndPush(customer, {4.82f, 2.1f});
    Order(customer, 11);
    const auto turn = Turn(customer, -1);
    co_await WalkAndPush(customer, {1.36f, 0.16f});
    Loop(customer, "lvhaidao_bei_move");
    // Undo gives the facing noted when the turn was built, and Execute gives -1 again, so one
    // command serves all the bends of the way.
    turn->Undo();
    co_await WalkAndPush(customer, {0.6f, 0.84f});
    Loop(customer, "lvhaidao_bei_move");
    turn->Execute();
    co_await WalkAndPush(customer, {1.987f, 1.636f});
    Loop(customer, "lvhaidao_bei_move");
    turn->Undo();
    co_await WalkAndPush(customer, {1.71f, 1.79f});
    Step3();
}

Chain BuildingAnimation2::Step3() {
    // The cue is kept so that the other figure's clip and the new order start at once; only then
    // does the chain wait for the sale.
    const Cue sold = Play(roleAnimasion1, "tiejiang_maidao");
    Play(roleAnimasion2, "lvhaidao_jiedao");
    Order(role1, 2);
    co_await sold;
    Retreat();
}

Chain BuildingAnimation2::Retreat() {
    Skeleton* customer = roleAnimasion2;
    Loop(customer, "lvhaidao_move2");
    co_await WalkBack();
    const auto turn = Turn(customer, -1);
    co_await WalkBack();
    Play(roleAnimasion1, "tiejiang_xiaoshi");
    turn->Undo();
    co_await WalkBack();
    turn->Execute();
    Loop(customer, "lvhaidao_bei_move2");
    co_await WalkBack();
    turn->Undo();
    Order(customer, 0);
    co_await WalkBack();
    NormalAnima();
}
