#include "engine/audio/audio_source.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <optional>
#include <vector>

#include "base/log.h"
#include "engine/resources/resources.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
/// The mixer wakes for each buffer while the loudspeaker is open.
constexpr int kMixerBufferSamples = 2048;
constexpr int kMixerChannels = 24;
constexpr off_t kWaveHeaderBytes = 44;

constexpr int kBytesPerFrame = kSpeakers * sizeof(int16_t);
constexpr Uint64 kBytesPerSecond = kSampleRate * kBytesPerFrame;
constexpr Uint64 kMillisecond = 1000;

/// Of a sound longer than this, only what plays about now stays in the game's memory: the rest is
/// read again from the file, or rather the system's cache of it, when its turn comes. An hour of
/// music thus holds a few seconds of it, not the whole of each piece that has been heard.
constexpr Uint32 kLongSoundBytes = 10 * kBytesPerSecond;
constexpr Uint64 kKeptBehindBytes = 2 * kBytesPerSecond;
constexpr Uint64 kKeptAheadBytes = 4 * kBytesPerSecond;
constexpr Uint64 kLettingGoMilliseconds = 2000;

/// Where a channel's sound stood when the loudspeaker was closed for the background.
struct HeldSound {
    Mix_Chunk* samples = nullptr;
    Uint32 playedBytes = 0;
    bool loop = false;
    bool paused = false;
    int volume = MIX_MAX_VOLUME;
};

/// A mixer channel as the game sees it. The mixer tells no position, so the channel keeps its own
/// by the clock; being one buffer out is not heard.
struct MixerChannel {
    /// The source that last played on it.
    const AudioSource* holder = nullptr;
    Mix_Chunk* samples = nullptr;
    bool loop = false;
    /// By the clock, as if the sound had never been paused.
    Uint64 startedAt = 0;
    Uint64 pausedAt = 0;
    std::optional<HeldSound> held;
    /// The rest of a sound played on after the background, and the whole of it to loop afterwards.
    Mix_Chunk* rest = nullptr;
    std::atomic<Mix_Chunk*> loopAfterRest = nullptr;
};

std::array<MixerChannel, kMixerChannels> channels;
bool audioDeviceOpen = false;
bool audioDeviceSuspended = false;

/// The baker writes every clip in one format, so the size of the file tells its length.
std::optional<AudioClip> OpenAudioClip(const std::filesystem::path& file) {
    std::error_code error;
    const uintmax_t bytes = std::filesystem::file_size(file, error);
    if (error || bytes < kWaveHeaderBytes) return std::nullopt;
    return AudioClip(file, float(bytes - kWaveHeaderBytes) / float(kBytesPerSecond));
}

/// The long sounds that have been mapped, to let go of what they have played.
std::vector<const Mix_Chunk*>& LongSounds() {
    static auto& sounds = *new std::vector<const Mix_Chunk*>;
    return sounds;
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
    Mix_Chunk* samples = Mix_QuickLoad_RAW(static_cast<Uint8*>(wave) + kWaveHeaderBytes,
                                           Uint32(bytes - kWaveHeaderBytes));
    if (samples && samples->alen >= kLongSoundBytes) LongSounds().push_back(samples);
    return samples;
}

Uint64 Now() {
    return SDL_GetTicks64();
}

bool IsMixerOpen() {
    return audioDeviceOpen && !audioDeviceSuspended;
}

bool OpenMixer() {
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16LSB, kSpeakers, kMixerBufferSamples, nullptr,
                            /*allowed_changes=*/0) != 0) {
        return false;
    }
    Mix_AllocateChannels(kMixerChannels);
    // Called by the mixer, on its own thread, when a channel has played out or was halted.
    Mix_ChannelFinished([](int channel) {
        if (Mix_Chunk* whole = channels[size_t(channel)].loopAfterRest.exchange(nullptr)) {
            Mix_PlayChannel(channel, whole, -1);
        }
    });
    return true;
}

void ForgetRest(MixerChannel& channel) {
    channel.loopAfterRest = nullptr;
    if (channel.rest) Mix_FreeChunk(std::exchange(channel.rest, nullptr));
}

void StartPlaying(int index, Mix_Chunk* samples, bool loop) {
    MixerChannel& channel = channels[size_t(index)];
    ForgetRest(channel);
    channel.samples = samples;
    channel.loop = loop;
    channel.startedAt = Now();
    Mix_PlayChannel(index, samples, loop ? -1 : 0);
}

/// How far into its sound a channel is, in whole frames; past the end for a sound that is over.
Uint32 PlayedBytes(const MixerChannel& channel, const Mix_Chunk& samples) {
    const Uint64 stoodAt = Mix_Paused(int(&channel - channels.data())) ? channel.pausedAt : Now();
    Uint64 bytes = (stoodAt - channel.startedAt) * kBytesPerSecond / kMillisecond;
    if (channel.loop) bytes %= samples.alen;
    return Uint32(std::min<Uint64>(bytes, samples.alen)) / kBytesPerFrame * kBytesPerFrame;
}

/// Unmaps the pages of a mapped sound, but for the window around where it plays if it does. The
/// mixer may be reading it meanwhile: a page that it touches again is simply mapped again.
void LetGoOf(const Mix_Chunk& samples, std::optional<Uint64> playedBytes) {
    static const auto page = Uint64(sysconf(_SC_PAGESIZE));
    // The mapping starts with the file, a page boundary, and takes its header along.
    Uint8* const file = samples.abuf - kWaveHeaderBytes;
    const Uint64 bytes = samples.alen + kWaveHeaderBytes;
    Uint64 keptFrom = 0, keptTo = 0;
    if (playedBytes) {
        const Uint64 at = *playedBytes + kWaveHeaderBytes;
        keptFrom = at > kKeptBehindBytes ? (at - kKeptBehindBytes) / page * page : 0;
        keptTo = std::min(bytes, (at + kKeptAheadBytes + page - 1) / page * page);
    }
    if (keptFrom > 0) madvise(file, keptFrom, MADV_DONTNEED);
    if (keptTo < bytes) madvise(file + keptTo, bytes - keptTo, MADV_DONTNEED);
}

void HoldSound(int index) {
    MixerChannel& channel = channels[size_t(index)];
    channel.held.reset();
    if (!channel.holder || !Mix_Playing(index)) return;
    channel.held = HeldSound{.samples = channel.samples,
                             .playedBytes = PlayedBytes(channel, *channel.samples),
                             .loop = channel.loop,
                             .paused = Mix_Paused(index) != 0,
                             .volume = Mix_Volume(index, -1)};
}

void PlayOnFromWhereItStood(int index) {
    MixerChannel& channel = channels[size_t(index)];
    const std::optional<HeldSound> held = std::exchange(channel.held, std::nullopt);
    if (!held || held->playedBytes >= held->samples->alen) return;
    channel.rest = Mix_QuickLoad_RAW(held->samples->abuf + held->playedBytes,
                                     held->samples->alen - held->playedBytes);
    if (!channel.rest) return;
    channel.loop = held->loop;
    if (held->loop) channel.loopAfterRest = held->samples;
    channel.startedAt = Now() - Uint64(held->playedBytes) * kMillisecond / kBytesPerSecond;
    // Silent until paused, so that a sound the game had paused makes no noise on the way back.
    Mix_Volume(index, held->paused ? 0 : held->volume);
    Mix_PlayChannel(index, channel.rest, 0);
    if (held->paused) {
        Mix_Pause(index);
        channel.pausedAt = Now();
        Mix_Volume(index, held->volume);
    }
}

}  // namespace

void AudioDevice::Open() {
    if (audioDeviceOpen) return;
    audioDeviceOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && OpenMixer();
    if (!audioDeviceOpen) Log::Info("Playing without sound: {}", SDL_GetError());
}

void AudioDevice::Close() {
    if (!std::exchange(audioDeviceOpen, false)) return;
    for (MixerChannel& channel : channels) {
        ForgetRest(channel);
        channel.holder = nullptr;
        channel.held.reset();
    }
    if (!std::exchange(audioDeviceSuspended, false)) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::SetSuspended(bool suspended) {
    if (!audioDeviceOpen || suspended == audioDeviceSuspended) return;
    if (suspended) {
        for (int channel = 0; channel < kMixerChannels; ++channel) HoldSound(channel);
        for (MixerChannel& channel : channels) ForgetRest(channel);
        Mix_CloseAudio();
        audioDeviceSuspended = true;
    } else if (OpenMixer()) {
        audioDeviceSuspended = false;
        for (int channel = 0; channel < kMixerChannels; ++channel) PlayOnFromWhereItStood(channel);
    } else {
        Log::Info("The sound did not come back: {}", SDL_GetError());
    }
}

void AudioDevice::LetGoOfWhatWasHeard() {
    static std::optional<Uint64> lastTime;
    if (!IsMixerOpen() || (lastTime && Now() - *lastTime < kLettingGoMilliseconds)) return;
    lastTime = Now();
    for (const Mix_Chunk* sound : LongSounds()) {
        const auto playing = std::ranges::find_if(channels, [&](const MixerChannel& channel) {
            return channel.samples == sound && Mix_Playing(int(&channel - channels.data()));
        });
        LetGoOf(*sound, playing == channels.end() ? std::nullopt
                                                  : std::optional(PlayedBytes(*playing, *sound)));
    }
}

const AudioClip* AudioClip::Find(std::string_view path) {
    // Never destroyed, like the clips that it hands out and that sources hold until the very end.
    static auto& clips = *new std::map<std::string, AudioClip, std::less<>>;
    if (const auto known = clips.find(path); known != clips.end()) return &known->second;
    const auto clip = OpenAudioClip(Resources::Root() / fmt::format("{}.wav", path));
    return clip ? &clips.emplace(path, *clip).first->second : nullptr;
}

void AudioSource::Play(const AudioClip* newClip, bool loop, float volume) {
    Stop();
    clip = newClip;
    // What starts in the background is not heard: the game is silent there.
    if (!IsMixerOpen() || !clip) return;
    if (!clip->samples) clip->samples = MapSamples(clip->file);
    channel = clip->samples ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0) return;
    channels[size_t(channel)].holder = this;
    SetVolume(volume);
    StartPlaying(channel, clip->samples, loop);
}

void AudioSource::Pause() {
    if (!HoldsChannel()) return;
    MixerChannel& held = channels[size_t(channel)];
    if (!IsMixerOpen()) {
        if (held.held) held.held->paused = true;
    } else if (Mix_Playing(channel) && !Mix_Paused(channel)) {
        held.pausedAt = Now();
        Mix_Pause(channel);
    }
}

void AudioSource::Resume() {
    if (!HoldsChannel()) return;
    MixerChannel& held = channels[size_t(channel)];
    if (!IsMixerOpen()) {
        if (held.held) held.held->paused = false;
    } else if (Mix_Paused(channel)) {
        held.startedAt += Now() - held.pausedAt;
        Mix_Resume(channel);
    }
}

void AudioSource::Stop() {
    if (HoldsChannel()) {
        MixerChannel& held = channels[size_t(channel)];
        held.held.reset();
        // Before halting, so that a sound played on after the background does not start over.
        held.loopAfterRest = nullptr;
        if (IsMixerOpen()) Mix_HaltChannel(channel);
    }
    channel = -1;
}

void AudioSource::SetVolume(float volume) {
    if (!HoldsChannel()) return;
    const int loudness = int(Clamp01(volume) * MIX_MAX_VOLUME);
    MixerChannel& held = channels[size_t(channel)];
    if (!IsMixerOpen()) {
        if (held.held) held.held->volume = loudness;
    } else {
        Mix_Volume(channel, loudness);
    }
}

bool AudioSource::HoldsChannel() const {
    return channel >= 0 && channels[size_t(channel)].holder == this;
}
