/*
 * Plays sprite clips on a real scene node and compares the sequence of pictures with a string.
 * Watch writes one letter per tick, the sprite's path, and callbacks write their own marks into
 * the same string, so the order of pictures and events is checked at once.
 */
#include "shell/frame_animator.h"

#include <gtest/gtest.h>

#include "engine/draw/image.h"
#include "engine/scene/scene.h"

namespace {

using FrameLoop = FrameAnimationClip::LoopType;

class FrameAnimatorTest : public testing::Test {
protected:
    FrameAnimatorTest() {
        auto abc = std::make_shared<FrameAnimationClip>(FrameAnimationClip{.name = "abc"});
        abc->CreateFrames({&a, &b, &c}, 10);
        auto still = std::make_shared<FrameAnimationClip>(FrameAnimationClip{.name = "still"});
        still->CreateFrames({&z}, 10);
        animator->SetClips({abc, still});
    }
    // Runs before the members are destroyed, so the scene lets go of its nodes while the sprites
    // they show still exist.
    ~FrameAnimatorTest() override { Scene::Clear(); }

    /// Notes the picture before each tick. Ticks are longer than frames, yet none is skipped.
    void Watch(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            seen += picture->GetSprite()->path;
            animator->Tick(0.25f);
        }
    }

    const Sprite a{"A"}, b{"B"}, c{"C"}, z{"Z"};
    SpriteRenderer* picture = Scene::World()->AddChild()->Add<SpriteRenderer>();
    FrameAnimator* animator = picture->GetNode()->Add<FrameAnimator>();
    std::string seen;
};

TEST_F(FrameAnimatorTest, EachLoopTypeShowsItsFramesAndReportsItsEnds) {
    animator->onAnimationEnd = [this](const std::string&) { seen += '|'; };
    for (const auto& [type, expected] : {std::pair{FrameLoop::Normal, "ABC|CCCCC"},
                                         {FrameLoop::Loop, "ABC|ABC|AB"},
                                         {FrameLoop::PingPong, "ABC|CBAAB"}}) {
        seen.clear();
        animator->Play("abc", type);
        // An unknown name must leave the running clip alone, or the expected letters would change.
        animator->Play("unknown");
        Watch(8);
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(FrameAnimatorTest, EachPlayHearsOfItsOwnEndEvenWithAnotherQueued) {
    animator->Play("abc", [this] { seen += '1'; });
    animator->PlayWhenPreviourEnd("still", [this] { seen += '2'; });
    Watch(5);
    EXPECT_EQ(seen, "ABC1Z2Z");
}

TEST_F(FrameAnimatorTest, ADelayIgnoresTheSpeedAndIsCancelledByAnotherPlay) {
    animator->SetSpeed(0);
    animator->Play("abc");
    // Two ticks of 0.25 s make up the delay even at speed 0: A, A, then Z.
    animator->PlayWithDelay(0.5f, "still");
    Watch(3);
    animator->PlayWithDelay(0.25f, "still");
    animator->Play("abc");
    Watch(2);
    EXPECT_EQ(seen, "AAZAA");
}

}  // namespace
