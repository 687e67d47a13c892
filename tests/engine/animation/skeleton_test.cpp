/*
 * Checks skeleton files and their playback on a small rig that is kept in memory, then reads all
 * the shipped skeletons and particle presets, and watches two particle systems live and end. The
 * figure tests compare the place of the hand, which depends on the arm it hangs on, and the order
 * of the callbacks noted in a string.
 */
#include "engine/animation/skeleton.h"

#include <gmock/gmock.h>

#include "base/log.h"
#include "engine/animation/particles.h"
#include "engine/animation/script_line.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"

namespace {

const char* const kArmRig = R"(
bone hand on arm at 100 50
part arm at 0 50
clip raise,wave 1
  arm rot linear 0 90
  event grab .5
clip slide 1
  arm,hand stagger .25 x linear 0 40
)";

SkeletonData ReadFigure(const std::string& text) {
    // Static, so that the picture's address stays valid after the function has returned.
    static const Sprite arm;
    const std::map<std::string, std::string, std::less<>> files{{"skeletons/rig.skel", kArmRig},
                                                                {"skeletons/figure.skel", text}};
    return SkeletonData::Read(
        "figure", {[&](std::string_view file) {
                       const auto found = files.find(file);
                       // The only picture is "Crew/arm". A figure has to say "art Crew/" before it
                       // uses the rig, or the arm's picture is not found.
                       return found == files.end() ? std::nullopt : std::optional(found->second);
                   },
                   [](std::string_view path) { return path == "Crew/arm" ? &arm : nullptr; }});
}

class SkeletonTest : public testing::Test {
protected:
    SkeletonTest() {
        figure->SetData(&data);
        figure->OnEvent([this](const std::string& name) { notes += name + " "; });
    }
    // Clears the scene while the members still exist, since the figure points to the data and its
    // callbacks write to the notes.
    ~SkeletonTest() override { Scene::Clear(); }

    Skeleton::Callback Note(std::string word) {
        return [this, word] { notes += word + " "; };
    }
    bool HandIsAt(Vec2 place) const {
        return Distance(figure->JointPosition("hand"), place) < 0.01;
    }

    const SkeletonData data = ReadFigure("art Crew/\nuse rig");
    Skeleton* figure = Scene::Canvas()->AddChild()->Add<Skeleton>();
    std::string notes;
};

TEST_F(SkeletonTest, AClipPlayedOnceCompletesOnceAndHoldsItsLastPose) {
    figure->Play("raise", Note("done"));
    Scene::Run(3);
    EXPECT_EQ(notes, "grab done ");
    // The arm has turned by 90 degrees around (0, 50), which takes the hand from 100 to the right
    // of it to 100 above it.
    EXPECT_TRUE(HandIsAt({0, 150}));
    figure->ClearTracks();
    figure->SetFlipX(true);
    EXPECT_TRUE(HandIsAt({-100, 50}));
}

TEST_F(SkeletonTest, ALoopReportsEveryCycleUntilItIsReplaced) {
    figure->Loop("wave", Note("cycle"));
    figure->SetTimeScale(2);
    // At double speed 1.1 s plays 2.2 s of the clip: two full cycles, and a third that has not
    // reached its event at 0.5.
    figure->Advance(1.1f);
    EXPECT_EQ(notes, "grab cycle grab cycle ");

    notes.clear();
    // The new listener replaces the one that took notes. It swaps the clip in the middle of the
    // step, so the old loop reports no more cycles and "slide" completes only in the next step.
    figure->OnEvent([this](const std::string&) { figure->Play("slide", Note("slid")); });
    figure->Advance(5);
    EXPECT_EQ(notes, "");
    figure->Advance(5);
    EXPECT_EQ(notes, "slid ");
}

TEST_F(SkeletonTest, TracksCombineAndStaggeredPartsLagBehind) {
    figure->SetAnimation(1, "slide", true);
    figure->Advance(0.5f);
    // Halfway through, the arm has moved by 20. The hand follows it and adds its own 10, as it
    // lags by 0.25 s and is only at a quarter of the 40.
    EXPECT_TRUE(HandIsAt({100 + 20 + 10, 50}));
    figure->Play("raise");
    figure->SetTrackTime(1);
    // The arm is at (20, 50) and turned by 90 degrees, so the hand's distance of 100 + 10 now
    // points up: 50 + 110 = 160.
    EXPECT_TRUE(HandIsAt({20, 160}));
}

TEST_F(SkeletonTest, AMissingClipChangesNothing) {
    figure->Loop("wave");
    EXPECT_FALSE(figure->Play("dance"));
    EXPECT_EQ(figure->CurrentClip(), "wave");
    EXPECT_EQ(Log::TakeErrors().size(), 1);
}

TEST(SkeletonFileTest, FaultsNameFileAndLine) {
    // Each text is paired with a part of the message it must cause. A fault in a used file names
    // that file, not the one that uses it, and blank lines count.
    const std::pair<const char*, const char*> cases[] = {
        {"use rig", "rig.skel:3: there is no picture 'arm'"},
        {"\nuse nothing", "figure.skel:2: there is no skeleton 'nothing'"},
        {"use figure", "figure.skel:1: these files use each other"},
        {"bone a on b\nbone b on a", "figure.skel:2: the part hangs on itself"},
        {"bone a at 1 up", "figure.skel:1: 'up' is not a number"},
        {"bone a\nclip c 1\n b rot 0", "figure.skel:3: there is no part 'b'"},
        {"bone a\nclip c 1\n a spin 0", "figure.skel:3: 'spin' is no channel"},
        {"bone a\nclip c 1\n a x 1:0 0:5", "figure.skel:3: times must not go back"},
        {"clip c 0", "figure.skel:1: 0 is not above 0"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([text = text] { ReadFigure(text); },
                    testing::ThrowsMessage<ScriptError>(testing::HasSubstr(message)));
    }
}

TEST(AnimationContentTest, EverySkeletonAndParticlePresetReads) {
    const auto readAll = [](const char* kind, auto find) {
        const auto folder = Resources::Root() / kind;
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
            // A rig is no figure by itself; it is read through those that use it.
            if (file.is_directory() || file.path().parent_path().filename() == "rigs") continue;
            // The name to look up is the path below the folder without its extension:
            // "skeletons/a/b.skel" is asked for as "a/b".
            const auto path = file.path().lexically_relative(folder).replace_extension();
            EXPECT_TRUE(find(path.string())) << path;
        }
    };
    readAll("skeletons", SkeletonData::Find);
    readAll("particles", ParticlePreset::Find);
    // A file may be found and still have logged an error while it was read.
    EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
}

TEST(ParticlesTest, ASpawnedBurstClearsUpAfterItselfWhileSmokeGoesOn) {
    // The handle turns false once the burst is gone, where a plain pointer would dangle. The smoke
    // stays in the scene, so a pointer is enough for it.
    const Handle<Particles> burst = Particles::Spawn(Scene::Canvas(), "burst");
    const Particles* smoke = Scene::Canvas()->AddChild()->Add<Particles>("smoke");
    Scene::Run(0.1f);
    EXPECT_GT(burst->Count(), 10);
    Scene::Run(30);
    EXPECT_FALSE(burst);
    EXPECT_NEAR(smoke->Count(), 4, 2);
    Scene::Clear();
}

}  // namespace
