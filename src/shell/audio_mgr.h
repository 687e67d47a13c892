#pragma once

#include <functional>
#include <string_view>

#include "base/owner.h"
#include "engine/audio/audio_source.h"

/// A pooled player of one sound at a time. Whoever starts a looping sound keeps the player and
/// stops it.
class AudioSourceExp : public Owner {
public:
    using EndCallback = std::function<void(AudioSourceExp*)>;

    /// A clip that does not loop ends when its length has passed, even if it was stopped before.
    void Play(const AudioClip* clip, EndCallback callback, bool isLoop, float volume);
    void Pause();
    void UnPause();
    void Stop();
    void SetVolume(float volume) { audio.SetVolume(volume); }
    bool IsPlaying() const { return isPlaying; }
    const AudioClip* Clip() const { return audio.Clip(); }

    std::function<void()> playFinishedCallBack;

private:
    AudioSource audio;
    bool isPlaying = false;
};

/// Plays the sound effects and the one music track, as far as the player's settings allow.
/// Players live as long as the process; a null one means silence.
class AudioMgr {
public:
    static AudioSourceExp* PlaySound(std::string_view name, std::function<void()> callback = {},
                                     bool isLoop = false);
    static bool IsSoundPlaying(std::string_view name);

    static void PlayBackgroundMusic(std::string_view name);
    static void PauseBackgroundMusic();
    static void ResumeBackgroundMusic();
    static void SetBackgroundMusicVolume(float volume);
    /// Null until music has first been played.
    static const AudioSourceExp* BackgroundMusicAudio();

    static const AudioClip* LoadAudioClip(std::string_view name);
    static AudioSourceExp* PlayAudioByClipName(std::string_view name, bool isLoop, float volume,
                                               std::function<void()> callback = {});
    static AudioSourceExp* PlayAudioByClip(const AudioClip* clip, bool isLoop, float volume,
                                           std::function<void()> callback = {});
};
