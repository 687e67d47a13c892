/*
 * Checks timeline tracks on a walking figure and on a picture's colour: the first test steps a
 * scene whose director plays the clips, the second hands times straight to a track.
 */
#include "shell/timeline_tracks.h"

#include <gtest/gtest.h>

#include "engine/draw/image.h"
#include "engine/scene/scene.h"

namespace {

TEST(TimelineTracksTest, AFigureWalksItsClipsAndFreezesBetweenThem) {
    Node* door = Scene::World()->AddChild();
    door->SetLocalPosition({8, 0});
    Node* walker = Scene::World()->AddChild();
    Skeleton* figure = walker->Add<WorldSkeleton>();
    figure->SetScaleX(2);
    const auto slowing = SkeletonTransformTweenBehaviour::TweenType::Deceleration;
    auto errand = std::make_shared<Timeline>();
    errand->tracks.emplace_back(new SkeletonTransformTweenTrack(
        figure, {{.span = {0, 2}, .endLocation = door, .flipX = true},
                 {.span = {3, 2}, .endLocation = door, .tweenType = slowing}}));
    auto* director = walker->Add<TimelineDirector>();

    // The steps land at 1, 2.5, 4 and 13 seconds: midway through the first clip, in the gap
    // between 2 and 3, midway through the second, and past its end at 5.
    director->Play(errand, false);
    Scene::Step(1);
    EXPECT_FLOAT_EQ(walker->LocalPosition().x, 4);
    EXPECT_EQ(figure->ScaleX(), -1);
    Scene::Step(1.5f);
    EXPECT_EQ(figure->TimeScale(), 0);
    Scene::Step(1.5f);
    EXPECT_NEAR(walker->LocalPosition().x, 5.57, 0.01);
    Scene::Step(9);
    EXPECT_FLOAT_EQ(walker->LocalPosition().x, 8);
    EXPECT_FALSE(director->IsPlaying());
    Scene::Clear();
}

TEST(TimelineTracksTest, AColourStaysAsItsClipWasLeftAndOverlapsBlend) {
    SpriteRenderer picture;
    SpriteColorTrace fade(&picture, {{.span = {1, 2}, .endColor = Color::Clear()}});
    // The clip runs from 1 to 3. Time 0 comes last and must bring back full alpha after the
    // picture was clear.
    for (const auto& [time, alpha] :
         {std::pair{2.0f, 0.5f}, {4, 0}, {5, 0}, {2.5f, 0.25f}, {0, 1}}) {
        fade.ProcessFrame(time);
        EXPECT_FLOAT_EQ(picture.Alpha(), alpha) << time;
    }

    const Color red{1, 0, 0}, blue{0, 0, 1};
    SpriteColorTrace overlap(&picture, {{{.duration = 2, .blendOut = 1}, red, red},
                                        {{.start = 1, .duration = 2, .blendIn = 1}, blue, blue}});
    // Between 1 and 2 the clips cross over: at 1.75 blue weighs 0.75 and red 0.25.
    overlap.ProcessFrame(1.75f);
    EXPECT_EQ(picture.GetColor(), (Color{0.25f, 0, 0.75f}));
}

}  // namespace
