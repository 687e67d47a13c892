#include "engine/audio/audio_source.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <map>
#include <optional>

#include "base/log.h"
#include "engine/resources/resources.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
/// The mixer wakes for each buffer, even while the game is minimised.
constexpr int kMixerBufferSamples = 2048;
constexpr int kMixerChannels = 24;
constexpr off_t kWaveHeaderBytes = 44;

/// The source that last played on each channel.
std::array<const AudioSource*, kMixerChannels> channelHolders{};
bool audioDeviceOpen = false;

/// The baker writes every clip in one format, so the size of the file tells its length.
std::optional<AudioClip> OpenAudioClip(const std::filesystem::path& file) {
    constexpr float kBytesPerSecond = kSampleRate * kSpeakers * sizeof(int16_t);
    std::error_code error;
    const uintmax_t bytes = std::filesystem::file_size(file, error);
    if (error || bytes < kWaveHeaderBytes) return std::nullopt;
    return AudioClip(file, float(bytes - kWaveHeaderBytes) / kBytesPerSecond);
}

/// The mixer is opened in that format too, so it plays straight from the file: music starts without
/// holding a frame up, and takes no memory that the system cannot take back.
Mix_Chunk* MapSamples(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    const off_t bytes = lseek(descriptor, 0, SEEK_END);
    void* wave = bytes > kWaveHeaderBytes
                     ? mmap(nullptr, size_t(bytes), PROT_READ, MAP_PRIVATE, descriptor, 0)
                     : MAP_FAILED;
    close(descriptor);
    if (wave == MAP_FAILED) return nullptr;
    madvise(wave, size_t(bytes), MADV_WILLNEED);
    return Mix_QuickLoad_RAW(static_cast<Uint8*>(wave) + kWaveHeaderBytes,
                             Uint32(bytes - kWaveHeaderBytes));
}

}  // namespace

void AudioDevice::Open() {
    if (audioDeviceOpen) return;
    audioDeviceOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                      Mix_OpenAudioDevice(kSampleRate, AUDIO_S16LSB, kSpeakers, kMixerBufferSamples,
                                          nullptr, /*allowed_changes=*/0) == 0;
    if (audioDeviceOpen) {
        Mix_AllocateChannels(kMixerChannels);
    } else {
        Log::Info("Playing without sound: {}", SDL_GetError());
    }
}

void AudioDevice::Close() {
    if (!std::exchange(audioDeviceOpen, false)) return;
    channelHolders = {};
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::SetSuspended(bool suspended) {
    // Only what was audible comes back: music that the game itself has paused stays paused.
    static std::array<bool, kMixerChannels> silenced{};
    for (int channel = 0; audioDeviceOpen && channel < kMixerChannels; ++channel) {
        if (suspended && !Mix_Paused(channel)) {
            silenced[channel] = true;
            Mix_Pause(channel);
        } else if (!suspended && std::exchange(silenced[channel], false)) {
            Mix_Resume(channel);
        }
    }
}

const AudioClip* AudioClip::Find(std::string_view path) {
    static std::map<std::string, AudioClip, std::less<>> clips;
    if (const auto known = clips.find(path); known != clips.end()) return &known->second;
    const auto clip = OpenAudioClip(Resources::Root() / fmt::format("{}.wav", path));
    return clip ? &clips.emplace(path, *clip).first->second : nullptr;
}

void AudioSource::Play(const AudioClip* newClip, bool loop, float volume) {
    Stop();
    clip = newClip;
    if (!audioDeviceOpen || !clip) return;
    if (!clip->samples) clip->samples = MapSamples(clip->file);
    channel = clip->samples ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0) return;
    channelHolders[channel] = this;
    SetVolume(volume);
    Mix_PlayChannel(channel, clip->samples, loop ? -1 : 0);
}

void AudioSource::Pause() {
    if (HoldsChannel()) Mix_Pause(channel);
}

void AudioSource::Resume() {
    if (HoldsChannel()) Mix_Resume(channel);
}

void AudioSource::Stop() {
    if (HoldsChannel()) Mix_HaltChannel(channel);
    channel = -1;
}

void AudioSource::SetVolume(float volume) {
    if (HoldsChannel()) Mix_Volume(channel, int(Clamp01(volume) * MIX_MAX_VOLUME));
}

bool AudioSource::HoldsChannel() const {
    return channel >= 0 && channelHolders[channel] == this;
}
