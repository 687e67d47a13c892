/*
 * Marches each member of the squad in on a chain of his own, and the last to arrive starts Step2.
 * From there timers overlap the clips: Step3 begins 3 seconds into the volley, and FallOver 2.5
 * seconds into the cannon's clip. `roles` and `listPos` are matched by index, and `roles.front()`
 * is the leader whose clip the squad's cue follows, so there must be at least one member.
 */
#include "map/animation/scenes/scripted_scene.h"
#include "shell/tools.h"

/// The barracks: a pirate squad forms up and fires at the gate, until the gate opens on a cannon.
/// The squad is whoever stands under `roleRoots`, and where they stand there is where they form up.
class BuildingAnimation10 : public ScriptedScene {
    static constexpr Vec2 startPos{-1.16f, 5.3f};
    static constexpr Vec2 turnPos1{-4.06f, 3.53f};
    static constexpr Vec2 turnPos2{-4.81f, 3.07f};
    static constexpr int kRankLength = 5;
    static constexpr float kQuickMarch = 3;

    void Init();
    Chain Step1() override;
    Chain March(int index);
    Chain Step2();
    Chain Step3();
    void FallOver();
    Cue GotoPos(Skeleton* role, const char* animationName, Vec2 toPos, float turn);
    /// The cue is the end of the leader's clip.
    Cue PlayRolesAnima(const char* animationName, bool loop);

    Bound<Node> roleRoots{this, "roleRoots"};
    Bound<Skeleton> cannon{this, "cannon"};
    Bound<Skeleton> door{this, "door"};
    Bound<Skeleton> effect{this, "effect"};
    Bound<Skeleton> flag{this, "flag"};
    std::vector<Skeleton*> roles;
    std::vector<Vec2> listPos;
    size_t arrived = 0;
};

REGISTER_COMPONENT(BuildingAnimation10);

void BuildingAnimation10::Init() {
    // The places are read once, before the squad is moved to startPos; a later run would otherwise
    // risk taking the wrong spots for the formation.
    if (roles.empty()) {
        for (Node* member : roleRoots->Children()) {
            roles.push_back(member->Get<Skeleton>());
            listPos.push_back(member->LocalPosition());
        }
    }
    for (Skeleton* role : roles) role->GetNode()->SetLocalPosition(startPos);
}

Chain BuildingAnimation10::Step1() {
    Init();
    effect->SetActive(false);
    Loop(flag, "qizi");
    // Without this a second run would count on from the full number and never equal it again.
    arrived = 0;
    for (int index = 0; index < int(roles.size()); ++index) March(index);
    co_return;
}

Chain BuildingAnimation10::March(int index) {
    Skeleton* role = roles[index];
    // Members 0 to 4 are rank 0 and turn at turnPos1; the rest turn at turnPos2. The order set
    // below runs from 12 down to 8 in rank 0 and from 17 down to 13 in rank 1, so ranks never
    // overlap.
    const int rank = index / kRankLength;
    const Vec2 corner = rank == 0 ? turnPos1 : turnPos2;
    co_await Wait(float(index));
    co_await GotoPos(role, "z_zou", corner, -1);
    // Each rank stands in front of the one before, and runs away from us.
    Order(role, rank * 10 - index + 12);
    co_await GotoPos(role, "z_zou", listPos[index], 1);
    LoopAtSpeed(role, "b_daiji", 1);
    if (++arrived == roles.size()) Step2();
}

Chain BuildingAnimation10::Step2() {
    // Set before the volley is awaited, so that the 3 seconds run from its first shot, however
    // long the clip is.
    Wait(3).Then([this] { Step3(); });
    co_await PlayRolesAnima("b_minqiang", false);
    effect->SetActive(true);
    Loop(effect, "animation");
    PlayRolesAnima("b_kaiqiang", true);
}

Chain BuildingAnimation10::Step3() {
    co_await Play(door, "kaimen");
    Wait(2.5f).Then([this] { FallOver(); });
    co_await Play(cannon, "gongji");
    co_await Play(door, "guanmen");
    Loop(door, "guan");
    NormalAnima();
}

void BuildingAnimation10::FallOver() {
    effect->SetActive(false);
    PlayRolesAnima("b_siwang", false);
    // Shuffling a copy keeps `roles` in step with `listPos` and leaves the leader in front.
    // Turning by turns then lays half of a squad of ten each way, in no regular pattern.
    std::vector<Skeleton*> fallen = roles;
    Tools::Shuffle(fallen);
    for (size_t i = 0; i < fallen.size(); ++i) Turn(fallen[i], i % 2 == 0 ? 1 : -1);
}

Cue BuildingAnimation10::GotoPos(Skeleton* role, const char* animationName, Vec2 toPos,
                                 float turn) {
    LoopAtSpeed(role, animationName, kQuickMarch);
    Turn(role, turn);
    // Clip and walk are both sped up threefold, so that the feet keep pace with the ground.
    return Walk(role, toPos, kQuickMarch * roleMoveSpeed);
}

Cue BuildingAnimation10::PlayRolesAnima(const char* animationName, bool loop) {
    const Cue leader = End(Execute<SkeletonAnimaCommand>(roles.front(), animationName, loop));
    for (Skeleton* role : roles | std::views::drop(1)) {
        Execute<SkeletonAnimaCommand>(role, animationName, loop);
    }
    return leader;
}
