/*
 * Plays an escape on the scene's own commands while four convicts pace about on theirs. Each
 * convict is a separate player whose two chains call each other for ever, so he is started once
 * and must be paused and resumed by hand. In the escape role1 and role2 run on parallel chains:
 * Step1 and Flee part after the second puff, and Step3 takes both figures over. From there Step4
 * and Step5 follow in turn.
 */
#include "map/animation/scenes/scripted_scene.h"

namespace {

/// Paces to and fro for as long as the prison exists; no reset of the scene reaches him.
class Convict : public MovieClips {
public:
    Convict(const BuildingAnimation& prison, Skeleton* role) : MovieClips(prison), role(role) {}

protected:
    // The cue is the end of the walk, since the clip loops until Rest replaces it.
    Cue Pace(float turn, const char* clip, Vec2 to) {
        Forget();
        Turn(role, turn);
        Loop(role, clip);
        return Walk(role, to);
    }

    // Rest(2) plays the clip twice. `rounds` must be at least 1: with 0 the chain would end before
    // its caller could await it.
    Chain Rest(int rounds) {
        while (rounds-- > 0) co_await Play(role, "z_daiji");
    }

    Skeleton* role;
};

/// In a cell, or on the roof.
class ConvictRole345 : public Convict {
public:
    ConvictRole345(const BuildingAnimation& prison, Skeleton* role, Vec2 toLeftPos, Vec2 toRightPos)
        : Convict(prison, role), toLeftPos(toLeftPos), toRightPos(toRightPos) {}

    Chain Left() {
        co_await Pace(-1, "z_zou", toLeftPos);
        Turn(role, 1);
        co_await Rest(2);
        // Called without co_await: Right returns at its first wait and this chain then ends, so
        // endless pacing piles up neither frames nor stack.
        Right();
    }

    Chain Right() {
        co_await Pace(1, "b_zou", toRightPos);
        co_await Rest(3);
        Left();
    }

private:
    Vec2 toLeftPos;
    Vec2 toRightPos;
};

/// In the yard.
class ConvictRole6 : public Convict {
public:
    using Convict::Convict;

    Chain Move1() {
        co_await Pace(-1, "b_zou", toPos1);
        co_await Rest(2);
        Move2();
    }

    Chain Move2() {
        co_await Pace(1, "z_zou", toPos2);
        co_await Rest(3);
        Move1();
    }

private:
    static constexpr Vec2 toPos1{-0.744f, 3.683f};
    static constexpr Vec2 toPos2{0.194f, 3.03f};
};

}  // namespace

/// The prison: a convict tunnels out, comes up at the warder's feet and is marched back in, while
/// four others pace about.
class BuildingAnimation17 : public ScriptedScene {
public:
    void Pause() override;
    void Resume() override;

private:
    // Both where role1 starts and where ReturnToCell leaves him, so a run ends as it began.
    static constexpr Vec2 kCell{2.258f, 4.08f};

    template <class Kind, class... Beat>
    Kind& Admit(Skeleton* role, Beat... beat) {
        // Held by pointer, so that a convict keeps his address when the vector grows. His chains
        // are already running and refer to him.
        convicts.push_back(std::make_unique<Kind>(*this, role, beat...));
        return static_cast<Kind&>(*convicts.back());
    }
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
    std::vector<std::unique_ptr<Convict>> convicts;
};

REGISTER_COMPONENT(BuildingAnimation17);

void BuildingAnimation17::Pause() {
    // The convicts are players apart from the scene, so its own Pause does not cover them.
    for (const auto& convict : convicts) convict->Pause();
    ScriptedScene::Pause();
}

void BuildingAnimation17::Resume() {
    for (const auto& convict : convicts) convict->Resume();
    ScriptedScene::Resume();
}

void BuildingAnimation17::StartConvicts() {
    Admit<ConvictRole345>(role4, Vec2{-0.174f, 4.967f}, Vec2{0.286f, 5.22f}).Right();
    Admit<ConvictRole345>(role5, Vec2{1.58f, 5.81f}, Vec2{2.233f, 6.091f}).Left();
    Admit<ConvictRole345>(role3, Vec2{-0.23f, 3.821f}, Vec2{0.49f, 4.17f}).Right();
    Admit<ConvictRole6>(role6).Move1();
}

Chain BuildingAnimation17::Step1() {
    // They are still pacing when the scene runs again, and a second set would give the same
    // figures conflicting orders.
    if (convicts.empty()) StartConvicts();
    role1->GetNode()->SetLocalPosition(kCell);
    hole2->SetAlpha(0);

    Loop(role2, "b_zou");
    co_await Walk(role2, {2.87f, 3.72f});
    const Cue puff = Loop(role2, "z_chouyan");
    co_await puff;
    // Each co_await puts a new handler on the same looping clip, so the chain goes on after two
    // cycles.
    co_await puff;
    // Step3, at the end of this strand, gives role2 new orders, so the walk below should be over
    // by then. Flee's wait of 1 second and three clips leave the time for it.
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
    // A duration of 0 shows the hole at once. Since Step3 is not awaited, the 2 seconds before it
    // fades run beside the arrest.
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
    // role2 goes ahead and turns by a handler of his own, while the chain itself follows role1 to
    // the door.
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
    // Timed from the open door: role1 drops behind at 0.4 seconds, and the door starts back at 1
    // second while he is still on his own chain.
    Wait(0.4f).Then([this] { Order(role1, 0); });
    co_await Wait(1);
    co_await Back(opening);
    // Waits for the closed door, not for role1 to reach his cell.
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
