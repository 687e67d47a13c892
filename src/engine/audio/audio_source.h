#pragma once

#include <filesystem>
#include <string_view>

struct Mix_Chunk;

/// The loudspeaker. Until it is opened, and on a machine without one, every sound is silent and
/// all else works as usual.
class AudioDevice {
public:
    static void Open();
    static void Close();
    /// Closes the loudspeaker while the game is in the background, where even silence would wake
    /// the sound thread for every buffer, and plays on from where each sound stood on the way back.
    static void SetSuspended(bool suspended);
    /// Now and then, lets go of the memory that holds what long sounds have played.
    static void LetGoOfWhatWasHeard();
};

/// A baked sound. Its samples are read when it is first heard.
class AudioClip {
public:
    /// "Sounds/click", or null. The clip lives as long as the process.
    static const AudioClip* Find(std::string_view path);

    AudioClip(std::filesystem::path file, float length) : file(std::move(file)), length(length) {}

    /// In seconds.
    float Length() const { return length; }

private:
    friend class AudioSource;

    std::filesystem::path file;
    float length;
    mutable Mix_Chunk* samples = nullptr;
};

/// Plays one clip at a time, on a mixer channel that it borrows from a shared pool.
class AudioSource {
public:
    AudioSource() = default;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource() { Stop(); }

    /// Replaces what it was playing. With every channel busy, the sound is dropped.
    void Play(const AudioClip* clip, bool loop, float volume);
    void Pause();
    void Resume();
    void Stop();
    /// From 0 to 1.
    void SetVolume(float volume);
    const AudioClip* Clip() const { return clip; }

private:
    bool HoldsChannel() const;

    const AudioClip* clip = nullptr;
    int channel = -1;
};
