/*
 * Checks tweens, delayed calls and sequences by moving one node with steps of chosen length and
 * noting callbacks as letters. The steps are often far longer than a frame, since order and values
 * must also hold when much comes due at once. Tweens run with the scene, except manual sequences
 * and those that a test steps itself.
 */
#include "engine/animation/tween.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace {

class TweenTest : public testing::Test {
protected:
    ~TweenTest() override {
        // The time scale is shared by all tests, and one of them sets it to 0.
        Time::SetScale(1);
        Scene::Clear();
    }

    std::function<void()> Note(char letter) {
        return [this, letter] { notes += letter; };
    }
    float X() const { return node->LocalPosition().x; }

    Node* node = Scene::Canvas()->AddChild("moved");
    std::string notes;
};

TEST(EaseTest, NamesLeadToTheirCurves) {
    // The curves' values at half time, such as 0.5 cubed = 0.125 for "in-cubic", rounded to four
    // digits, hence the tolerance. "out-back" passes 1 because it overshoots its goal.
    const std::pair<const char*, float> halfWay[] = {
        {"linear", 0.5f},      {"out-quad", 0.75f},     {"in-cubic", 0.125f},
        {"in-circ", 0.1340f},  {"in-expo", 0.03125f},   {"out-back", 1.0877f},
        {"in-out-sine", 0.5f}, {"out-bounce", 0.7656f},
    };
    for (const auto& [name, value] : halfWay) {
        EXPECT_NEAR(Eased(EaseNamed(name).value(), 0.5f), value, 1e-4) << name;
    }
    EXPECT_EQ(EaseNamed("in-out-bounce"), Ease::InOutBounce);
    EXPECT_FALSE(EaseNamed("sideways"));
}

TEST_F(TweenTest, ReadsItsStartWhenItStartsAndRunsOnInactiveNodes) {
    node->SetActive(false);
    const Tween move = Tweens::MoveX(node, 200, 1).SetDelay(0.5f).OnComplete(Note('c'));
    Scene::Step(0.25f);
    // Moved during the delay: the tween must take its start from here and leave y alone.
    node->SetLocalPosition({100, 7});
    Scene::Step(0.75f);
    // Of the 1 s so far 0.5 s was delay, so the tween is halfway. The default ease is at 0.75
    // there: 100 + 0.75 * 100 = 175.
    EXPECT_EQ(node->LocalPosition(), (Vec2{175, 7}));
    Scene::Step(9);
    EXPECT_EQ(X(), 200);
    EXPECT_EQ(notes, "c");
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, LoopsRestartOrReturnAndRelativeTurnsPass360) {
    node->SetRotation(90);
    Tweens::Rotate(node, 720, 1).SetRelative().SetEase(Ease::Linear).SetLoops(Tween::kForever);
    Tweens::MoveX(node, 100, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnLoop(Note('l'));
    Scene::Step(1.75f);
    // The second turn is three quarters done: 90 + 0.75 * 720 = 630. The move is on its way back
    // by the same share, which leaves 25 of 100.
    EXPECT_FLOAT_EQ(node->Rotation(), 630);
    EXPECT_FLOAT_EQ(X(), 25);
    Scene::Step(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(notes, "ll");
}

TEST_F(TweenTest, KilledAndOrphanedTweensNeverComplete) {
    Tweens::MoveX(node, 100, 1).SetEase(Ease::Linear).OnComplete(Note('t'));
    // Without an owner the call can only be ended through its handle.
    const Tween call = Tweens::Delay(nullptr, 1, Note('h'));
    auto owner = std::make_unique<Owner>();
    Tweens::Delay(owner.get(), 1, Note('o'));
    Scene::Step(0.5f);
    Tweens::Kill(node);
    call.Kill();
    owner.reset();
    Scene::Step(1);
    // A killed tween leaves the node where it was, halfway, and does not jump to its end.
    EXPECT_EQ(X(), 50);
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, DelayedCallsDueInOneFrameFireInCreationOrder) {
    Tweens::Delay(node, 0.3f, [&] {
        notes += 'a';
        Tweens::Delay(node, 0, Note('c'));
    });
    // Due earlier than the first call but created later, so it fires second when one step covers
    // both. The call made inside the callback waits for the next step, even with no delay.
    Tweens::Delay(node, 0.1f, Note('b'));
    Scene::Step(1);
    EXPECT_EQ(notes, "ab");
    Scene::Step();
    EXPECT_EQ(notes, "abc");
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTheGameStandsStill) {
    Time::SetScale(0);
    Tweens::Delay(node, 1, Note('s'));
    Tweens::Delay(node, 1, Note('u')).SetUnscaled();
    // Unscaled, but its own time scale of 0 still holds it.
    Tweens::Delay(node, 1, Note('p')).SetUnscaled().SetTimeScale(0);
    Scene::Step(2);
    EXPECT_EQ(notes, "u");
}

TEST_F(TweenTest, OneLargeStepPlaysASequenceInOrder) {
    float seenMidway = 0;
    const Sequence sequence = Tweens::NewSequence(node);
    // The move takes 0 to 1 s and the fade joins it at 0, ending at 0.75. The interval lasts until
    // 2 s and the relative move until 3 s, from 100 to 110. A step of 10 s must fire a, b at 0.5,
    // c, d, e and f in that order, and b must see the node at 50, where it is at that time.
    sequence.AppendCallback(Note('a'))
        .Append(Tweens::MoveX(node, 100, 1).SetEase(Ease::Linear).OnComplete(Note('d')))
        .Join(Tweens::Fade(node, 0, 0.75f).OnComplete(Note('c')))
        .InsertCallback(0.5f, [&] { notes += 'b', seenMidway = X(); })
        .AppendInterval(1)
        .Append(Tweens::MoveX(node, 10, 1).SetRelative())
        .AppendCallback(Note('e'))
        .OnComplete(Note('f'))
        .SetManual();
    // A manual sequence ignores the scene's steps and moves only through its own Step.
    Scene::Step(10);
    EXPECT_EQ(notes, "");
    sequence.Step(10);
    EXPECT_EQ(notes, "abcdef");
    EXPECT_EQ(seenMidway, 50);
    EXPECT_EQ(X(), 110);
}

TEST_F(TweenTest, ACallbackMayKillOrRestartItsOwnSequence) {
    const Sequence killed = Tweens::NewSequence(node);
    // The kill takes effect at once: neither the next callback nor the completion may follow in
    // the same step.
    killed.AppendCallback([=] { killed.Kill(); }).AppendCallback(Note('x')).OnComplete(Note('x'));
    const Sequence restarted = Tweens::NewSequence(node);
    restarted.AppendInterval(1).AppendCallback(Note('r')).OnComplete([=, this] {
        // Completes after 1, 2 and 3 s and restarts itself twice; the third note ends it.
        if (notes.size() < 3) restarted.Restart();
    });
    Scene::Run(5);
    EXPECT_EQ(notes, "rrr");
    EXPECT_FALSE(restarted.IsActive());
}

TEST_F(TweenTest, RestartingDuringTheDelayWaitsAgain) {
    const Tween fade = Tweens::Fade(node, 0, 1).SetDelay(1).OnStart(Note('s'));
    fade.Step(0.75f);
    fade.Restart();
    // Had the restart kept the time waited so far, 0.75 + 0.75 would have passed the delay of 1 s.
    fade.Step(0.75f);
    EXPECT_EQ(notes, "");
    fade.Step(0.5f);
    EXPECT_EQ(notes, "s");
}

TEST_F(TweenTest, LoopedSequencesPlayAgainOrBackwards) {
    // One pass lasts 2 s, so 2.5 s is 0.5 s into the second. Restarted, the node is halfway to 100
    // again and the first callback has fired twice. Backwards, it is at 1.5 s, halfway between 100
    // and 300, and has not come back to the callback.
    for (const auto& [type, x, heard] :
         {std::tuple{LoopType::Restart, 50.0f, "kk"}, {LoopType::Yoyo, 200.0f, "k"}}) {
        node->SetLocalPosition({});
        notes.clear();
        const Tween sequence = Tweens::NewSequence(node)
                                   .AppendCallback(Note('k'))
                                   .Append(Tweens::MoveX(node, 100, 1).SetEase(Ease::Linear))
                                   .Append(Tweens::MoveX(node, 300, 1).SetEase(Ease::Linear))
                                   .SetLoops(Tween::kForever, type);
        sequence.Step(2.5f);
        EXPECT_FLOAT_EQ(X(), x);
        EXPECT_EQ(notes, heard);
        // It loops forever and would go on moving the node in the next case.
        sequence.Kill();
    }
}

TEST_F(TweenTest, PathsKeepTheirSpeedAndJumpsAndShakesLandExactly) {
    const Tween path = Tweens::Path(node, {{30, 0}, {30, 10}}, 1).SetEase(Ease::Linear);
    path.Step(0.5f);
    // The path is 30 + 10 = 40 long, so half the time covers 20, still on the first leg.
    EXPECT_NEAR(X(), 20, 1e-4);
    path.Complete();
    const Tween jump = Tweens::Jump(node, {50, 10}, 40, 1, 1);
    jump.Step(0.5f);
    // Halfway in x between 30 and 50, and at the top of the jump: 40 above y = 10.
    EXPECT_EQ(node->LocalPosition(), (Vec2{40, 50}));
    jump.Complete();
    Tweens::Shake(node, 10, 0.5f);
    Scene::Run(0.2f);
    EXPECT_NE(X(), 50);
    Scene::Run(1);
    EXPECT_EQ(node->LocalPosition(), (Vec2{50, 10}));
}

}  // namespace
