#include <list>

#include "map/animation/scenes/scripted_scene.h"

namespace {

/// Paces to and fro for as long as the prison exists; no reset of the scene reaches him.
class Convict : public MovieClips {
public:
    /// One way of the beat, and the rest at its end.
    struct Leg {
        Vec2 to;
        float turn;
        const char* clip;
        float turnAtRest;
        int rests;
    };

    static Leg Left(Vec2 to) { return {to, -1, "z_zou", 1, 2}; }
    static Leg Right(Vec2 to) { return {to, 1, "b_zou", 1, 3}; }

    Convict(const BuildingAnimation& prison, Skeleton* role, Leg first, Leg second)
        : MovieClips(prison) {
        Pace(role, first, second);
    }

private:
    Chain Pace(Skeleton* role, Leg leg, Leg next) {
        for (;; std::swap(leg, next)) {
            Forget();
            Turn(role, leg.turn);
            Loop(role, leg.clip);
            co_await Walk(role, leg.to);
            Turn(role, leg.turnAtRest);
            for (int rest = 0; rest < leg.rests; ++rest) co_await Play(role, "z_daiji");
        }
    }
};

}  // namespace

/// The prison: a convict tunnels out, comes up at the warder's feet and is marched back in, while
/// four others pace about.
class BuildingAnimation17 : public ScriptedScene {
public:
    void Pause() override;
    void Resume() override;

private:
    static constexpr Vec2 kCell{2.258f, 4.08f};

    void StartConvicts();
    Chain Step1() override;
    Chain Flee();
    Chain Step3();
    Chain Step4();
    Chain Step5();
    Chain ReturnToCell();

    Bound<Node> door{this, "door"};
    Bound<Skeleton> role1{this, "role1"};
    Bound<Skeleton> role2{this, "role2"};
    Bound<Skeleton> role3{this, "role3"};
    Bound<Skeleton> role4{this, "role4"};
    Bound<Skeleton> role5{this, "role5"};
    Bound<Skeleton> role6{this, "role6"};
    Bound<Graphic> hole2{this, "hole2"};
    std::list<Convict> convicts;
};

REGISTER_COMPONENT(BuildingAnimation17);

void BuildingAnimation17::Pause() {
    for (Convict& convict : convicts) convict.Pause();
    ScriptedScene::Pause();
}

void BuildingAnimation17::Resume() {
    for (Convict& convict : convicts) convict.Resume();
    ScriptedScene::Resume();
}

void BuildingAnimation17::StartConvicts() {
    const auto start = [this](Skeleton* role, Convict::Leg first, Convict::Leg second) {
        convicts.emplace_back(*this, role, first, second);
    };
    start(role4, Convict::Right({0.286f, 5.22f}), Convict::Left({-0.174f, 4.967f}));
    start(role5, Convict::Left({1.58f, 5.81f}), Convict::Right({2.233f, 6.091f}));
    start(role3, Convict::Right({0.49f, 4.17f}), Convict::Left({-0.23f, 3.821f}));
    start(role6, {{-0.744f, 3.683f}, -1, "b_zou", -1, 2}, {{0.194f, 3.03f}, 1, "z_zou", 1, 3});
}

Chain BuildingAnimation17::Step1() {
    if (convicts.empty()) StartConvicts();
    role1->GetNode()->SetLocalPosition(kCell);
    hole2->SetAlpha(0);

    Loop(role2, "b_zou");
    co_await Walk(role2, {2.87f, 3.72f});
    const Cue puff = Loop(role2, "z_chouyan");
    co_await puff;
    co_await puff;
    Flee();
    Turn(role2, -1);
    Loop(role2, "z_zou");
    co_await Walk(role2, {0.59f, 2.36f});
    Turn(role2, 1);
    Loop(role2, "z_chouyan");
}

Chain BuildingAnimation17::Flee() {
    co_await Wait(1);
    Turn(role1, -1);
    co_await Play(role1, "b_wadong");
    co_await Play(role1, "b_jindong");
    role1->GetNode()->SetLocalPosition({1.678f, 2.566f});
    Turn(role1, 1);
    Order(role1, 15);
    co_await Play(role1, "z_chudong");
    Fade(hole2, 1, 0);
    Loop(role1, "z_daiji");
    Step3();
    co_await Wait(2);
    Fade(hole2, 0, 0.5f);
}

Chain BuildingAnimation17::Step3() {
    co_await Play(role2, "z_jingya");
    Turn(role2, 1);
    Loop(role2, "z_zou");
    co_await Walk(role2, {1.11f, 2.23f});
    Loop(role2, "b_zhihui");
    Walk(role2, {2.76f, 3.22f}).Then([this] { Turn(role2, -1); });

    Turn(role1, 1);
    Loop(role1, "b_zou");
    co_await Walk(role1, {2.78f, 3.31f});
    Turn(role1, -1);
    co_await Walk(role1, {2.49f, 3.7f});
    Step4();
}

Chain BuildingAnimation17::Step4() {
    const Move opening = Slide(door, {2.112f, 5.353f}, 3, Ease::InCirc);
    co_await Arrival(opening);
    ReturnToCell();
    Wait(0.4f).Then([this] { Order(role1, 0); });
    co_await Wait(1);
    co_await Back(opening);
    Step5();
}

Chain BuildingAnimation17::ReturnToCell() {
    co_await Walk(role1, {1.47f, 4.32f});
    Loop(role1, "z_zou");
    Turn(role1, 1);
    co_await Walk(role1, kCell);
    Loop(role1, "z_daiji");
}

Chain BuildingAnimation17::Step5() {
    Loop(role2, "b_zhihui");
    co_await Walk(role2, {2.42f, 3.63f});
    Turn(role2, -1);
    Loop(role2, "z_zou");
    co_await Walk(role2, {-0.19f, 2.13f});
    NormalAnima();
}
