/*
 * Plays sounds and one music track on a pool of players that grows when none is idle. A request
 * finds its clip by name, takes a player and starts it; a clip that does not loop brings its
 * player back to the idle queue through a timer of the clip's length. A looping player has no such
 * timer and stays with whoever holds it, as the music's player does. PlaySound and
 * PlayBackgroundMusic read the settings and the volume when they start a clip.
 */
#include "shell/audio_mgr.h"

#include <deque>

#include "base/log.h"
#include "engine/animation/tween.h"
#include "shell/game.h"
#include "shell/seting.h"
#include "shell/user.h"

namespace {

// Owns the players. Adding at the end of a deque leaves its elements where they are, so the
// pointers in the idle queue, in the music slot and with callers stay valid; a vector could move
// them.
std::deque<AudioSourceExp> allAudioPlayers;
/// The idle players; the one that has rested longest is used first.
std::deque<AudioSourceExp*> audioSourceList;
AudioSourceExp* backgroundMusicAudio = nullptr;

AudioSourceExp* TakeAudioPlayer() {
    if (audioSourceList.empty()) return &allAudioPlayers.emplace_back();
    AudioSourceExp* player = audioSourceList.front();
    audioSourceList.pop_front();
    return player;
}

/// Buttons click on the loading screen too, before there is a player's record.
float PlayerVolume(float (User::*volume)() const) {
    return Game::user ? (Game::user->*volume)() : 1;
}

}  // namespace

void AudioSourceExp::Play(const AudioClip* clip, EndCallback callback, bool isLoop, float volume) {
    audio.Play(clip, isLoop, volume);
    isPlaying = true;
    // Without the timer neither callback runs for a looping clip, and `isPlaying` stays true until
    // Pause or Stop.
    if (isLoop) return;
    Tweens::Delay(this, clip->Length(), [this, callback] {
        isPlaying = false;
        // Taken out before `callback` returns the player to the idle queue: a sound started from
        // `finished` may get this same player and store a callback of its own.
        const auto finished = std::exchange(playFinishedCallBack, {});
        if (callback) callback(this);
        if (finished) finished();
    });
}

void AudioSourceExp::Pause() {
    if (std::exchange(isPlaying, false)) audio.Pause();
}

void AudioSourceExp::UnPause() {
    // Does nothing without a clip or while already playing, so it may be called freely.
    if (Clip() && !std::exchange(isPlaying, true)) audio.Resume();
}

void AudioSourceExp::Stop() {
    if (std::exchange(isPlaying, false)) audio.Stop();
}

AudioSourceExp* AudioMgr::PlaySound(std::string_view name, std::function<void()> callback,
                                    bool isLoop) {
    if (!Seting::IsOpenSound) return nullptr;
    return PlayAudioByClipName(name, isLoop, PlayerVolume(&User::SoundVolume), std::move(callback));
}

bool AudioMgr::IsSoundPlaying(std::string_view name) {
    return std::ranges::any_of(allAudioPlayers, [clip = LoadAudioClip(name)](const auto& player) {
        return player.IsPlaying() && player.Clip() == clip;
    });
}

void AudioMgr::PlayBackgroundMusic(std::string_view name) {
    if (!Seting::IsOpenMusic) return;
    const float volume = PlayerVolume(&User::MusicVolume);
    if (!backgroundMusicAudio) {
        // Stays null when the clip is not found, so the next call tries again.
        backgroundMusicAudio = PlayAudioByClipName(name, true, volume);
    } else if (const AudioClip* clip = LoadAudioClip(name)) {
        // The new track replaces the old one on the same player, so two never sound together. An
        // unknown name leaves the present music as it is.
        backgroundMusicAudio->Play(clip, {}, true, volume);
    }
}

void AudioMgr::PauseBackgroundMusic() {
    if (backgroundMusicAudio) backgroundMusicAudio->Pause();
}

void AudioMgr::ResumeBackgroundMusic() {
    if (backgroundMusicAudio) backgroundMusicAudio->UnPause();
}

void AudioMgr::SetBackgroundMusicVolume(float volume) {
    if (backgroundMusicAudio) backgroundMusicAudio->SetVolume(volume);
}

const AudioSourceExp* AudioMgr::BackgroundMusicAudio() {
    return backgroundMusicAudio;
}

const AudioClip* AudioMgr::LoadAudioClip(std::string_view name) {
    const AudioClip* clip = AudioClip::Find(fmt::format("Sounds/{}", name));
    if (!clip) Log::Error("音效加载失败{}", name);
    return clip;
}

AudioSourceExp* AudioMgr::PlayAudioByClipName(std::string_view name, bool isLoop, float volume,
                                              std::function<void()> callback) {
    const AudioClip* clip = LoadAudioClip(name);
    return clip ? PlayAudioByClip(clip, isLoop, volume, std::move(callback)) : nullptr;
}

AudioSourceExp* AudioMgr::PlayAudioByClip(const AudioClip* clip, bool isLoop, float volume,
                                          std::function<void()> callback) {
    AudioSourceExp* player = TakeAudioPlayer();
    player->playFinishedCallBack = std::move(callback);
    // The idle queue is filled from here alone: a finished player goes to the back, while
    // TakeAudioPlayer takes from the front.
    player->Play(
        clip, [](AudioSourceExp* idle) { audioSourceList.push_back(idle); }, isLoop, volume);
    return player;
}
