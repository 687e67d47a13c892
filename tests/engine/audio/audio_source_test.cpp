#include "engine/audio/audio_source.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

namespace {

class AudioSourceTest : public testing::Test {
protected:
    AudioSourceTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        AudioDevice::Open();
        // The mixer marks a pause by its time, so one in SDL's first millisecond goes unnoticed.
        while (SDL_GetTicks() == 0) SDL_Delay(1);
    }
    ~AudioSourceTest() override { AudioDevice::Close(); }

    const AudioClip* click = AudioClip::Find("Sounds/click");
    AudioSource first, second;
};

TEST_F(AudioSourceTest, ASourceWhoseSoundIsOverLeavesTheChannelsNextUserAlone) {
    first.Play(click, false, 1);
    Mix_HaltChannel(-1);
    second.Play(click, true, 1);
    first.Stop();
    EXPECT_EQ(Mix_Playing(-1), 1);
    second.Stop();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioSourceTest, ComingBackFromTheBackgroundResumesOnlyWhatWasAudible) {
    first.Play(click, true, 1);
    second.Play(click, true, 1);
    first.Pause();
    AudioDevice::SetSuspended(true);
    EXPECT_EQ(Mix_Paused(-1), 2);
    AudioDevice::SetSuspended(false);
    EXPECT_EQ(Mix_Paused(-1), 1);
}

}  // namespace
