/*
 * Groups a folder's sprites into named clips and edits the timing of their frames. The frame
 * durations are the source: total time and frame rate are derived from them and need a refresh
 * when durations change. Clips from the folder search are shared as const, so an edit needs a
 * copy.
 */
#include "shell/frame_animation_clip.h"

#include <map>

#include "base/log.h"
#include "base/numbers.h"
#include "engine/resources/resources.h"

FrameAnimationClip::List FrameAnimationClip::FindAll(std::string_view folder) {
    const std::string prefix = fmt::format("{}/", folder);
    std::map<std::string, Sprites> spritesByClip;
    for (const Sprite* sprite : Resources::SpritesUnder(prefix)) {
        const std::string file = sprite->path.substr(prefix.size());
        // The text before the last underscore names the clip, so "att_1" and "att_10" both go to
        // "att". A file without an underscore becomes a clip of its own.
        spritesByClip[file.substr(0, file.rfind('_'))].push_back(sprite);
    }
    List clips;
    for (auto& [name, sprites] : spritesByClip) {
        // They come by name, so this puts frame 9 before frame 10.
        std::ranges::stable_sort(sprites, {},
                                 [](const Sprite* frame) { return frame->path.size(); });
        FrameAnimationClip clip{.name = name, .loopType = LoopType::Loop};
        clip.CreateFrames(sprites, kDefaultFramesPerSecond);
        clips.push_back(std::make_shared<FrameAnimationClip>(std::move(clip)));
    }
    return clips;
}

void FrameAnimationClip::CreateFrames(const Sprites& sprites, int framesPerSecond) {
    frames.clear();
    for (const Sprite* sprite : sprites) frames.push_back({sprite});
    SetFramePerSecond(framesPerSecond);
}

void FrameAnimationClip::UpdateFrames(const Sprites& sprites) {
    if (sprites.empty()) return;
    const float lastDuration =
        frames.empty() ? 1.0f / kDefaultFramesPerSecond : frames.back().duration;
    // Added frames take the last duration and no event, and surplus ones are dropped: with old
    // durations of 0.1 and 0.3, four sprites get 0.1, 0.3, 0.3 and 0.3.
    frames.resize(sprites.size(), {.duration = lastDuration});
    for (size_t i = 0; i < frames.size(); ++i) frames[i].sprite = sprites[i];
    Init();
}

void FrameAnimationClip::SetFramePerSecond(int framesPerSecond) {
    for (AnimationFrameData& frame : frames) frame.duration = 1 / float(framesPerSecond);
    UpdateAllTime();
    framePerSecond = framesPerSecond;
}

void FrameAnimationClip::SetAllTime(float seconds) {
    if (allTime <= 0) return;
    for (AnimationFrameData& frame : frames) frame.duration *= seconds / allTime;
    // Only an even clip gets a new rate: four frames of 0.1 stretched to 0.8 seconds last 0.2
    // each, so 5 a second. An uneven clip keeps the number it had.
    IsAllIntervalSame() ? Init() : UpdateAllTime();
}

void FrameAnimationClip::Init() {
    UpdateAllTime();
    framePerSecond = allTime > 0 ? RoundToInt(float(frames.size()) / allTime) : 0;
}

void FrameAnimationClip::UpdateAllTime() {
    allTime = 0;
    for (const AnimationFrameData& frame : frames) allTime += frame.duration;
}

bool FrameAnimationClip::IsAllIntervalSame() const {
    return !frames.empty() && std::ranges::all_of(frames, [&](const AnimationFrameData& frame) {
        return frame.duration == frames.front().duration;
    });
}

void FrameAnimationClip::SyncTimeAndEvent(const FrameAnimationClip& other) {
    loopType = other.loopType;
    // The added frame repeats the last picture and gets its own time and event in the loop below.
    if (!frames.empty() && other.frames.size() == frames.size() + 1)
        frames.push_back(frames.back());
    if (other.frames.size() != frames.size()) {
        Log::Info("帧数不一致:{}", other.name);
        return;
    }
    for (size_t i = 0; i < frames.size(); ++i) {
        frames[i].duration = other.frames[i].duration;
        frames[i].eventType = other.frames[i].eventType;
    }
}
