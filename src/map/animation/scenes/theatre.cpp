/*
 * Runs three strands, each with a command list of its own. `Step1` starts the shadows on `clips3`
 * and the playgoer on `clips2` side by side. When the playgoer sits, `clip2_1` raises a flag;
 * `Shadow` looks at it between its clips through `CheckPlayChip1`, which then starts the players
 * on `clips1`. The players' last step calls `NormalAnima`, which resets all three lists. The
 * scene's commands all go to these lists, so a reset, pause or resume of the building has to be
 * passed on to them.
 */
#include "map/animation/scenes/scripted_scene.h"

/// The theatre. A shadow play runs while a playgoer fetches his ticket; once he has taken his seat,
/// the curtain opens, three players come on, and the singer has her ovation.
class BuildingAnimation8 : public ScriptedScene {
public:
    void NormalAnima() override;
    void LockAnima() override;
    void Pause() override;
    void Resume() override;
    void Clear() override;

private:
    static constexpr Vec2 doorPos{0.845f, 4.683f};
    static constexpr Vec2 roomStartPos{0.253f, 5.674f};
    static constexpr Vec2 pos1{-2.025f, 1.995f};
    static constexpr Vec2 pos2{-2.16f, 1.83f};
    static constexpr Vec2 pos3{0.06f, 0.66f};
    static constexpr Vec2 pos4{2.354f, 1.778f};
    static constexpr Vec2 roleGirl4FromPos{1.555f, 2.355f};
    static constexpr Vec2 roleGirl4ToPos{1.846f, 2.048f};

    Chain Step1() override;
    Chain Shadow();
    /// Answers whether the players have taken over from the shadows.
    bool CheckPlayChip1();
    Chain clip2();
    Chain clip2_1();
    Chain ComeOutOfTheBoxOffice();
    Chain GoBackToTheBoxOffice();
    Chain clip1();
    Chain clip1_2();
    Chain OutRoom(Skeleton* role, Vec2 secondPos);
    Chain EnterRoom(Skeleton* role, Vec2 firstPos);
    static Cue GotoPos(MovieClips& clips, Skeleton* role, const char* animationName, Vec2 toPos,
                       float turn);
    void TellClips(void (MovieClips::*operation)());

    Bound<Node> shadowGirls{this, "shadowGirls"};
    Bound<Skeleton> door{this, "door"};
    Bound<Skeleton> role1{this, "role1"};
    Bound<Skeleton> role2{this, "role2"};
    Bound<Skeleton> role3{this, "role3"};
    Bound<Skeleton> role4{this, "role4"};
    Bound<Skeleton> roleGirl1{this, "roleGirl1"};
    Bound<Skeleton> roleGirl2{this, "roleGirl2"};
    Bound<Skeleton> roleGirl4{this, "roleGirl4"};
    Bound<Skeleton> loveEffect{this, "loveEffect"};
    /// The players, the playgoer and the shadows.
    MovieClips clips1{static_cast<BuildingAnimation&>(*this)};
    MovieClips clips2{static_cast<BuildingAnimation&>(*this)};
    MovieClips clips3{static_cast<BuildingAnimation&>(*this)};
    // Set at the end of `clip2_1` and cleared by the look that finds it, so the players are
    // started once a round.
    bool isPlayClips2Finished = false;
};

REGISTER_COMPONENT(BuildingAnimation8);

void BuildingAnimation8::NormalAnima() {
    // The strands are put back before the base starts `Step1`; the other way round, the new
    // round's first commands would be undone.
    TellClips(&MovieClips::ReInit);
    ScriptedScene::NormalAnima();
}

void BuildingAnimation8::LockAnima() {
    TellClips(&MovieClips::ReInit);
    ScriptedScene::LockAnima();
}

void BuildingAnimation8::Pause() {
    TellClips(&MovieClips::Pause);
    ScriptedScene::Pause();
}

void BuildingAnimation8::Resume() {
    TellClips(&MovieClips::Resume);
    ScriptedScene::Resume();
}

void BuildingAnimation8::Clear() {
    ScriptedScene::Clear();
    TellClips(&MovieClips::ReInit);
}

void BuildingAnimation8::TellClips(void (MovieClips::*operation)()) {
    for (MovieClips* clips : {&clips1, &clips2, &clips3}) (clips->*operation)();
}

// The clip loops on after the arrival, until another clip for this role replaces it.
Cue BuildingAnimation8::GotoPos(MovieClips& clips, Skeleton* role, const char* animationName,
                                Vec2 toPos, float turn) {
    clips.Loop(role, animationName);
    clips.Turn(role, turn);
    return clips.Walk(role, toPos);
}

Chain BuildingAnimation8::Step1() {
    isPlayClips2Finished = false;
    // `SetActive` is no command and a strand's `ReInit` does not take it back, so each round sets
    // what is visible itself.
    shadowGirls->SetActive(true);
    Shadow();
    return clip2();
}

Chain BuildingAnimation8::Shadow() {
    loveEffect->SetActive(false);
    do {
        role1->SetActive(true);
        role2->SetActive(false);
        co_await clips3.Play(role1, "animation");
        role1->SetActive(false);
        role2->SetActive(true);
        // The look takes the flag away, so a true answer must leave the loop at once: the loop's
        // own condition would look again, get false and let the shadows play on.
        if (CheckPlayChip1()) break;
        co_await clips3.Play(role2, "animation");
    } while (!CheckPlayChip1());
}

bool BuildingAnimation8::CheckPlayChip1() {
    if (!std::exchange(isPlayClips2Finished, false)) return false;
    shadowGirls->SetActive(false);
    clips1.ReInit();
    clip1();
    return true;
}

Chain BuildingAnimation8::clip2() {
    co_await GotoPos(clips2, role4, "z_move", pos2, -1);
    co_await GotoPos(clips2, role4, "z_move", pos3, 1);
    // Not awaited, so that `roleGirl4` comes out while `role4` walks on to `pos4`.
    ComeOutOfTheBoxOffice();
    co_await GotoPos(clips2, role4, "b_move", pos4, 1);
    clips2.Turn(role4, -1);
    GoBackToTheBoxOffice();
    clips2.Play(roleGirl4, "z_love").Then([this] { clips2.Loop(roleGirl4, "z_idle"); });
    co_await clips2.Play(role4, "b_love");
    clip2_1();
}

Chain BuildingAnimation8::ComeOutOfTheBoxOffice() {
    co_await GotoPos(clips2, roleGirl4, "z_move", roleGirl4ToPos, 1);
    clips2.Order(roleGirl4, 5);
    clips2.Loop(roleGirl4, "z_idle");
}

Chain BuildingAnimation8::GoBackToTheBoxOffice() {
    // The count starts when `role4` has arrived at `pos4` and runs beside the love clips; `clip2`
    // does not wait for this chain.
    co_await clips2.Wait(10.5f);
    clips2.Order(roleGirl4, 0);
    co_await GotoPos(clips2, roleGirl4, "b_move", roleGirl4FromPos, 1);
    clips2.Loop(roleGirl4, "b_idle");
}

Chain BuildingAnimation8::clip2_1() {
    co_await GotoPos(clips2, role4, "z_move", pos3, -1);
    co_await GotoPos(clips2, role4, "b_move", pos2, -1);
    co_await GotoPos(clips2, role4, "b_move", pos1, 1);
    clips2.Loop(role4, "z_zuo_idle");
    // `clip1` is not called from here, so the shadow clip now playing is let finish first.
    isPlayClips2Finished = true;
}

Chain BuildingAnimation8::clip1() {
    constexpr Vec2 kWings{1, 4.44f};
    constexpr Vec2 kHalfWay{0.6f, 4.2f};

    clips1.Play(door, "kaimen");
    co_await OutRoom(role3, {1.41f, 4.05f});
    co_await OutRoom(roleGirl1, {1.8f, 4.13f});
    clips1.Turn(roleGirl1, -1);
    co_await clips1.Wait(2);
    co_await OutRoom(roleGirl2, kWings);
    co_await GotoPos(clips1, roleGirl2, "z_move", kHalfWay, -1);
    co_await GotoPos(clips1, roleGirl2, "z_move", {1.024f, 3.93f}, 1);

    // Shown for the length of one clip. If the scene is started anew in between, `Shadow` hides
    // the effect again.
    loveEffect->SetActive(true);
    clips1.Loop(roleGirl2, "b_idle");
    clips1.Turn(roleGirl2, -1);
    co_await clips1.Play(loveEffect, "idle");
    loveEffect->SetActive(false);
    co_await GotoPos(clips1, roleGirl2, "b_move", kHalfWay, 1);
    co_await GotoPos(clips1, roleGirl2, "b_move", kWings, -1);
    clip1_2();
}

Chain BuildingAnimation8::clip1_2() {
    // The three set off two seconds apart: `roleGirl2` at 0, `roleGirl1` at 2 and `role3` at 4.
    // Only `role3` is awaited, so the door closes once that last one is in, without asking after
    // the others.
    EnterRoom(roleGirl2, doorPos);
    clips1.Wait(2).Then([this] { EnterRoom(roleGirl1, doorPos); });
    co_await clips1.Wait(4);
    co_await EnterRoom(role3, doorPos);
    co_await clips1.Play(door, "guanmen");
    co_await clips1.Wait(2);
    NormalAnima();
}

Chain BuildingAnimation8::OutRoom(Skeleton* role, Vec2 secondPos) {
    clips1.Loop(role, "z_move");
    co_await clips1.Walk(role, doorPos);
    clips1.Order(role, 22);
    co_await clips1.Walk(role, secondPos);
    clips1.Order(role, 30);
    clips1.Loop(role, "z_idle");
}

Chain BuildingAnimation8::EnterRoom(Skeleton* role, Vec2 firstPos) {
    // The steps of `OutRoom` reversed: from 30 down to 22 for the way to the door, then to 0
    // before going on into the room.
    clips1.Order(role, 22);
    co_await GotoPos(clips1, role, "b_move", firstPos, 1);
    clips1.Order(role, 0);
    co_await clips1.Walk(role, roomStartPos);
    clips1.Loop(role, "z_idle");
}
