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
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the loudspeaker stays open";
    AudioDevice::SetSuspended(false);
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_EQ(Mix_Paused(-1), 1);
    first.Resume();
    EXPECT_EQ(Mix_Paused(-1), 0);
}

TEST_F(AudioSourceTest, MusicPlaysOnFromWhereItStoodAndKeepsLooping) {
    constexpr int kBytesPerSecond = 44100 * 4;
    first.Play(AudioClip::Find("Sounds/Music_Maincity"), true, 1);
    const Uint8* start = Mix_GetChunk(0)->abuf;
    SDL_Delay(300);
    // Paused time does not count.
    first.Pause();
    SDL_Delay(300);
    first.Resume();
    AudioDevice::SetSuspended(true);
    SDL_Delay(300);
    AudioDevice::SetSuspended(false);
    const long playedBytes = Mix_GetChunk(0)->abuf - start;
    EXPECT_GE(playedBytes, kBytesPerSecond * 3 / 10);
    EXPECT_LT(playedBytes, kBytesPerSecond * 5 / 10);

    // A short sound shows that the whole of it loops on after its rest.
    second.Play(click, true, 1);
    SDL_Delay(20);
    AudioDevice::SetSuspended(true);
    AudioDevice::SetSuspended(false);
    EXPECT_NE(Mix_GetChunk(1)->abuf, start);
    SDL_Delay(int(click->Length() * 1000) + 200);
    EXPECT_EQ(Mix_Playing(1), 1);
    EXPECT_EQ(Mix_GetChunk(1)->alen, Uint32(click->Length() * kBytesPerSecond + 0.5f));
}

TEST_F(AudioSourceTest, WhatIsStoppedOrStartedInTheBackgroundStaysSilent) {
    first.Play(click, true, 1);
    AudioDevice::SetSuspended(true);
    first.Stop();
    second.Play(click, true, 1);
    second.SetVolume(0.5f);
    AudioDevice::SetSuspended(false);
    EXPECT_EQ(Mix_Playing(-1), 0);

    // A paused sound stays so, and takes the volume that was set meanwhile.
    first.Play(click, true, 1);
    first.Pause();
    AudioDevice::SetSuspended(true);
    first.SetVolume(0.5f);
    AudioDevice::SetSuspended(false);
    EXPECT_EQ(Mix_Paused(0), 1);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
}

}  // namespace
