/*
 * Four steps call one another in turn, and `Step4` starts the play anew through `NormalAnima`.
 * Every walk out is pushed and every way back pops one, so the two must balance: the first serving
 * pushes four, of which `Step2` pops one itself and three in `GoIndoors`; the second pushes three
 * and pops three.
 */
#include "map/animation/scenes/scripted_scene.h"

/// The tavern: the waiter serves two tables in turn, and goes back exactly the way he came.
class BuildingAnimation11 : public ScriptedScene {
    Chain Step1() override;
    Chain Step2();
    Chain Step3();
    Chain Step4();
    Chain CarryOut(const char* dish, Vec2 to);
    Cue Serve(Skeleton* table, float turn);
    Cue GoBack(const char* clip, float turn);
    Chain GoIndoors();

    Bound<Skeleton> door{this, "door"};
    Bound<Skeleton> table1{this, "table1"};
    Bound<Skeleton> table2{this, "table2"};
    Bound<Skeleton> table3{this, "table3"};
    Bound<Skeleton> table4{this, "table4"};
    Bound<Skeleton> food{this, "food"};
    Bound<Skeleton> role{this, "role"};
};

REGISTER_COMPONENT(BuildingAnimation11);

Chain BuildingAnimation11::Step1() {
    Loop(table1, "animation");
    Loop(table4, "animation");
    Loop(table2, "meiyoucai");
    Loop(table3, "meiyoucai");
    co_await CarryOut("mianbao", {0, 1.521f});
    Turn(role, 1);
    Loop(role, "duancaizoub");
    co_await WalkAndPush(role, {1.145f, 2.324f});
    co_await Serve(table3, -1);
    Step2();
}

Chain BuildingAnimation11::Step2() {
    co_await GoBack("duanpanzizouz", 1);
    co_await GoIndoors();
    Step3();
}

Chain BuildingAnimation11::Step3() {
    co_await CarryOut("qingcai", {-0.251f, 1.88f});
    co_await Serve(table2, 1);
    Step4();
}

Chain BuildingAnimation11::Step4() {
    co_await GoIndoors();
    NormalAnima();
}

Chain BuildingAnimation11::CarryOut(const char* dish, Vec2 to) {
    // Not awaited: the dish's clip runs along with the walk.
    Play(food, dish);
    Loop(role, "duancaizouz");
    co_await WalkAndPush(role, {-1.01f, 2.76f});
    Play(door, "chumen");
    Order(role, 5);
    co_await WalkAndPush(role, {-1.53f, 2.5f});
    Turn(role, -1);
    co_await WalkAndPush(role, to);
}

Cue BuildingAnimation11::Serve(Skeleton* table, float turn) {
    Turn(role, turn);
    // This runs beside the clip returned below: the table changes 1.3 seconds after the serving
    // begins, while the script waits only for the waiter.
    Wait(1.3f).Then([this, table] { Loop(table, "youcai"); });
    return Play(role, "shangcaiz");
}

Cue BuildingAnimation11::GoBack(const char* clip, float turn) {
    Turn(role, turn);
    Loop(role, clip);
    return WalkBack();
}

Chain BuildingAnimation11::GoIndoors() {
    co_await GoBack("duanpanzizoub", -1);
    co_await GoBack("duanpanzizoub", 1);
    // Two walks back have brought him to {-1.01, 2.76}, where `CarryOut` raised him to 5; the last
    // one leads to where he set out.
    Order(role, 0);
    co_await GoBack("duanpanzizoub", 1);
}
