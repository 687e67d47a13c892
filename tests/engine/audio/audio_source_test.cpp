/*
 * Plays clips through SDL_mixer with a driver that needs no hardware and checks what the mixer's
 * channels then hold. The sources are told to play, pause and stop and the device to suspend, but
 * the outcome is read from the mixer itself, not from the sources. The device and its channels
 * belong to the whole process, so the fixture opens and closes them around each test, and the
 * channel numbers used here follow from the order of the Play calls.
 */
#include "engine/audio/audio_source.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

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
    // Ends the sound behind the source's back, as if it had played out. The channel is free for
    // the second source, while the first may still remember it.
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
    // Mix_Playing counts paused channels as well, so both sounds are back and one of them is
    // paused.
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_EQ(Mix_Paused(-1), 1);
    first.Resume();
    EXPECT_EQ(Mix_Paused(-1), 0);
}

TEST_F(AudioSourceTest, MusicPlaysOnFromWhereItStoodAndKeepsLooping) {
    // 44100 frames a second at 4 bytes make 176400 bytes, cut to 176 a millisecond. Over 300 ms
    // the loss is under 1 ms, well within the leeway.
    constexpr Uint64 kBytesPerMs = 44100 * 4 / 1000;
    constexpr Uint64 kLeewayMs = 30;
    first.Play(AudioClip::Find("Sounds/Music_Maincity"), true, 1);
    const Uint8* start = Mix_GetChunk(0)->abuf;
    const Uint64 started = SDL_GetTicks64();
    SDL_Delay(300);
    // Paused time does not count.
    first.Pause();
    const Uint64 heardMs = SDL_GetTicks64() - started;
    SDL_Delay(300);
    first.Resume();
    AudioDevice::SetSuspended(true);
    SDL_Delay(300);
    AudioDevice::SetSuspended(false);
    // After a return the channel holds a chunk that begins further on in the same samples, so the
    // distance between the two starts is what was played: 52800 bytes are 300 ms.
    const Uint64 playedMs = Uint64(Mix_GetChunk(0)->abuf - start) / kBytesPerMs;
    EXPECT_GE(playedMs + kLeewayMs, heardMs);
    EXPECT_LE(playedMs, heardMs + kLeewayMs);

    // A short sound shows that the whole of it loops on after its rest.
    second.Play(click, true, 1);
    SDL_Delay(20);
    AudioDevice::SetSuspended(true);
    AudioDevice::SetSuspended(false);
    const Uint32 wholeBytes = Uint32(click->Length() * 44100 * 4 + 0.5f);
    const auto onChannel = [] {
        // Mix_GetChunk may still return the last chunk of a channel that has ended, so the channel
        // is first asked whether it plays.
        const Mix_Chunk* chunk = Mix_Playing(1) ? Mix_GetChunk(1) : nullptr;
        return chunk ? chunk->alen : 0;
    };
    EXPECT_LT(onChannel(), wholeBytes);
    for (int waited = 0; onChannel() != wholeBytes && waited < 2000; waited += 10) SDL_Delay(10);
    EXPECT_EQ(onChannel(), wholeBytes);
}

/// How much of the mapping that holds this address is in the process's memory.
size_t ResidentBytesOfMappingAt(const void* address) {
    std::ifstream maps("/proc/self/smaps");
    const auto wanted = reinterpret_cast<uintptr_t>(address);
    bool isWanted = false;
    for (std::string line; std::getline(maps, line);) {
        uintptr_t from = 0, to = 0;
        // A mapping opens with its address range, and its fields follow on lines of their own. A
        // field such as Anonymous begins with a hex digit too, but without the dash it yields one
        // number, not two.
        if (std::sscanf(line.c_str(), "%lx-%lx ", &from, &to) == 2) {
            isWanted = from <= wanted && wanted < to;
        } else if (size_t kib = 0; isWanted && std::sscanf(line.c_str(), "Rss: %zu kB", &kib)) {
            return kib << 10;
        }
    }
    return 0;
}

TEST_F(AudioSourceTest, MusicThatHasBeenHeardLeavesTheMemoryButPlaysTheSame) {
    second.Play(AudioClip::Find("Sounds/Music_fight_2"), true, 1);
    const Mix_Chunk& over = *Mix_GetChunk(0);
    second.Stop();
    first.Play(AudioClip::Find("Sounds/Music_Maincity"), true, 1);
    const Mix_Chunk& playing = *Mix_GetChunk(0);
    ASSERT_NE(&over, &playing);
    const auto sum = [](const Mix_Chunk& music) {
        uint64_t total = 0;
        // One byte in 512 is enough to touch every memory page, which brings the music into memory
        // before its size there is measured.
        for (Uint32 at = 0; at < music.alen; at += 512) total += music.abuf[at];
        return total;
    };
    const uint64_t heard = sum(playing), heardBefore = sum(over);
    ASSERT_GE(ResidentBytesOfMappingAt(playing.abuf), playing.alen);
    ASSERT_GE(ResidentBytesOfMappingAt(over.abuf), over.alen);

    AudioDevice::LetGoOfWhatWasHeard();
    // A few seconds about where it plays, and nothing of what no longer plays.
    EXPECT_LT(ResidentBytesOfMappingAt(playing.abuf), 8 * 44100 * 4);
    EXPECT_EQ(ResidentBytesOfMappingAt(over.abuf), 0u);
    EXPECT_EQ(sum(playing), heard);
    EXPECT_EQ(sum(over), heardBefore);
}

TEST_F(AudioSourceTest, WhatIsStoppedOrStartedInTheBackgroundStaysSilent) {
    first.Play(click, true, 1);
    AudioDevice::SetSuspended(true);
    first.Stop();
    // A looping sound started while suspended is dropped, not kept for the return.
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
