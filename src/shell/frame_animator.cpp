/*
 * Plays clips by name and puts the current sprite on the node's renderer. Each tick goes to the
 * playhead, which counts down the frame's remaining time and reports whether there is a new sprite
 * to show. Frame events and clip ends come back through callbacks set in the constructor, and a
 * clip's end also starts the queued animation. Callbacks may start another clip from within a
 * tick, so state is settled before they run.
 */
#include "shell/frame_animator.h"

#include "base/log.h"
#include "engine/draw/image.h"
#include "engine/scene/time.h"

namespace {

/// Half a frame of the screen: a page is turned on whichever tick is nearest to its time.
constexpr float kFrameEndTolerance = 0.008f;

}  // namespace

void FrameAnimationState::Play(std::shared_ptr<const FrameAnimationClip> value, float playSpeed) {
    // Leaves the index at -1 with no time left, so the next tick lands on frame 0 even if it lasts
    // zero seconds.
    Stop();
    clip = std::move(value);
    speed = playSpeed;
    // A copy, so that one play can loop differently without touching the shared clip.
    loopType = clip->loopType;
    isPlaying = true;
}

bool FrameAnimationState::Tick(float dt) {
    if (!isPlaying || clip->frames.empty()) return false;
    leftTime -= speed * dt;
    if (leftTime > kFrameEndTolerance) return false;

    curIndex += isReversed ? -1 : 1;
    // A reversed run has passed frame 0 and turns forward again. Both ends show twice: three
    // frames of a ping-pong go 0, 1, 2, 2, 1, 0, 0, 1.
    if (curIndex < 0) {
        curIndex = 0;
        isReversed = false;
    }
    const int frameCount = int(clip->frames.size());
    // The index goes beyond the count when a finished clip is resumed; its end is then not
    // reported again.
    if (curIndex >= frameCount) return curIndex == frameCount && PassLastFrame();
    SetFrame(curIndex);
    return true;
}

bool FrameAnimationState::PassLastFrame() {
    // Copied because a callback may replace the clip before the name is passed on.
    const std::string name = clip->name;
    const bool goesOn = loopType != FrameAnimationClip::LoopType::Normal;
    isPlaying = goesOn;
    if (goesOn) {
        isReversed = loopType == FrameAnimationClip::LoopType::PingPong;
        curIndex = isReversed ? curIndex - 1 : 0;
        SetFrame(curIndex);
    }
    if (onAnimationEnd) onAnimationEnd(name);
    return goesOn;
}

void FrameAnimationState::SetFrame(int index) {
    curFrameData = clip->frames.at(index);
    leftTime = curFrameData.duration;
    if (curFrameData.eventType != FrameAnimationEvent::None && onAnimationEvent) {
        onAnimationEvent(curFrameData.eventType);
    }
}

void FrameAnimationState::Stop() {
    // The clip itself is kept, so its name still answers and a resume starts it from frame 0.
    curIndex = -1;
    leftTime = 0;
    isReversed = isPlaying = false;
}

FrameAnimator::FrameAnimator() {
    frameAnimationState.onAnimationEnd = [this](const std::string& name) { HandleEnd(name); };
    frameAnimationState.onAnimationEvent = [this](FrameAnimationEvent event) {
        if (onAnimationEvent) onAnimationEvent(event);
    };
}

void FrameAnimator::OnCreate() {
    const std::string name = DefaultAnimationName();
    if (isPlayOnLoad && !name.empty() && AnimationName().empty()) Play(name);
}

void FrameAnimator::Update() {
    if (!isManualUpdate) Tick(Time::Delta());
}

void FrameAnimator::SetClips(FrameAnimationClip::List value) {
    clips = std::move(value);
    const auto namesake = FindClip(AnimationName());
    // This goes straight to the playhead, so the pending callback, the queue and the delay
    // survive, while the speed returns to 1. Without a namesake the old clip plays on, held by its
    // shared pointer.
    if (namesake && IsPlaying()) frameAnimationState.Play(namesake, 1);
}

void FrameAnimator::Play(const std::string& animationName, Callback once, float playSpeed) {
    const auto clip = FindClip(animationName);
    if (!clip) {
        Log::Info("帧动画没有找到==>{}", animationName);
        return;
    }
    delayDurationAnimation = {};
    delayedTime = 0;
    onAnimationEndOnce = std::move(once);
    frameAnimationState.Play(clip, playSpeed);
    Tick(0);
}

void FrameAnimator::Play(const std::string& animationName, FrameAnimationClip::LoopType loopType,
                         Callback once, float playSpeed) {
    Play(animationName, std::move(once), playSpeed);
    // An unknown name must not change the looping of whatever is playing now.
    if (FindClip(animationName)) frameAnimationState.loopType = loopType;
}

void FrameAnimator::PlayWhenPreviourEnd(const std::string& animationName, Callback once,
                                        float playSpeed) {
    if (!IsPlaying()) return Play(animationName, std::move(once), playSpeed);
    // A looping clip gives way at the end of its current round. A later call replaces the queued
    // one.
    delayedNextAnimation = [=, this] { Play(animationName, once, playSpeed); };
}

void FrameAnimator::PlayWithDelay(float delayTime, const std::string& animationName, Callback once,
                                  float playSpeed) {
    delayedTime = delayTime;
    delayDurationAnimation = [=, this] { Play(animationName, once, playSpeed); };
}

void FrameAnimator::ResetNoneSprite() {
    ShowSprite(nullptr);
    Stop();
}

void FrameAnimator::Tick(float dt) {
    // The two speeds multiply: 2 here and 1.5 for the play run the clip three times as fast. The
    // delay below counts unscaled seconds.
    if (frameAnimationState.Tick(speed * dt)) ShowSprite(frameAnimationState.CurrentSprite());
    if (delayedTime <= 0) return;
    delayedTime = std::max(0.0f, delayedTime - dt);
    if (delayedTime > 0) return;
    // Moved out first, because the play clears this member while the callback is still running.
    if (const Callback play = std::exchange(delayDurationAnimation, {})) play();
}

void FrameAnimator::SetSpeed(float value) {
    if (value < 0) return Log::Error("Speed 负数不支持");
    speed = value;
}

std::string FrameAnimator::DefaultAnimationName() const {
    // A negative index turns into a huge unsigned number and fails the bound check.
    const bool exists = size_t(defaultClipIndex) < clips.size() && clips[defaultClipIndex];
    return exists ? clips[defaultClipIndex]->name : "";
}

std::shared_ptr<const FrameAnimationClip> FrameAnimator::FindClip(const std::string& name) const {
    const auto found =
        std::ranges::find_if(clips, [&](const auto& clip) { return clip && clip->name == name; });
    return found == clips.end() ? nullptr : *found;
}

void FrameAnimator::HandleEnd(const std::string& name) {
    // Taken first: the queued play is about to store a callback of its own.
    const Callback once = std::exchange(onAnimationEndOnce, {});
    // Runs before the handlers, so a play started by either of them replaces the queued one.
    if (const Callback queued = std::exchange(delayedNextAnimation, {})) queued();
    if (onAnimationEnd) onAnimationEnd(name);
    if (once) once();
}

void FrameAnimator::ShowSprite(const Sprite* sprite) {
    if (auto* renderer = GetNode()->Get<SpriteRenderer>()) {
        renderer->SetSprite(sprite);
    } else if (auto* image = GetNode()->Get<Image>()) {
        image->SetSprite(sprite);
    } else {
        Log::Error("RequireComponent SpriteRenderer or Image");
    }
}
