/*
 * Drives the static AudioMgr through simulated scene time and checks which player each sound gets,
 * when a sound yields none, and how music resumes. Players, the sound switch and the error log
 * outlive a single call.
 */
#include "shell/audio_mgr.h"

#include <gtest/gtest.h>

#include "base/log.h"
#include "engine/scene/scene.h"
#include "shell/seting.h"
#include "shell/sound_define.h"

namespace {

TEST(AudioMgrTest, OverlappingSoundsGetPlayersOfTheirOwnWhichReturnWhenTheClipIsOver) {
    int ended = 0;
    AudioSourceExp* longer = AudioMgr::PlaySound(SoundDefine::CardStarUp, [&] { ++ended; });
    AudioSourceExp* shorter = AudioMgr::PlaySound(SoundDefine::ButtonClicked);
    EXPECT_NE(longer, shorter);
    // Stopping the player does not bring the end callback forward: it is due when the clip's full
    // length has passed, so it is still pending 0.1 seconds before that.
    longer->Stop();
    Scene::Run(longer->Clip()->Length() - 0.1f);
    EXPECT_EQ(ended, 0);
    Scene::Run(0.2f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(AudioMgr::PlaySound(SoundDefine::ButtonClicked), shorter);
}

TEST(AudioMgrTest, MissingClipsAndTheSoundSwitchMeanSilence) {
    EXPECT_FALSE(AudioMgr::PlaySound("foghorn"));
    EXPECT_EQ(Log::TakeErrors().size(), 1);
    // The switch is static, so it must be turned on again below or later sounds would stay silent.
    Seting::IsOpenSound = false;
    EXPECT_FALSE(AudioMgr::PlaySound(SoundDefine::ButtonClicked));
    Seting::IsOpenSound = true;
}

TEST(AudioMgrTest, MusicKeepsOnePlayerAndANewTuneEndsAPause) {
    AudioMgr::PlayBackgroundMusic(SoundDefine::WorldMusic);
    const AudioSourceExp* music = AudioMgr::BackgroundMusicAudio();
    AudioMgr::PauseBackgroundMusic();
    EXPECT_FALSE(music->IsPlaying());
    AudioMgr::PlayBackgroundMusic(SoundDefine::BattleMusic);
    Scene::Step(120);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Clip(), AudioMgr::LoadAudioClip(SoundDefine::BattleMusic));
}

}  // namespace
