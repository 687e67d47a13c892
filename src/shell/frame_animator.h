#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"
#include "shell/frame_animation_clip.h"

/// The playhead of a flip-book. It turns at most one page a tick, however long the tick.
class FrameAnimationState {
public:
    void Play(std::shared_ptr<const FrameAnimationClip> value, float playSpeed);
    /// Answers whether a new frame was set.
    bool Tick(float dt);
    void SetFrame(int index);
    void Stop();
    void Reset() { Stop(); }
    void Pause() { isPlaying = false; }
    void Resume() { isPlaying = clip != nullptr; }

    bool IsPlaying() const { return isPlaying; }
    std::string AnimationName() const { return clip ? clip->name : ""; }
    const Sprite* CurrentSprite() const { return curFrameData.sprite; }

    std::function<void(const std::string& name)> onAnimationEnd;
    std::function<void(FrameAnimationEvent)> onAnimationEvent;
    FrameAnimationClip::LoopType loopType = FrameAnimationClip::LoopType::Normal;

private:
    bool PassLastFrame();

    std::shared_ptr<const FrameAnimationClip> clip;
    AnimationFrameData curFrameData;
    int curIndex = -1;
    float leftTime = 0;
    float speed = 1;
    bool isPlaying = false;
    bool isReversed = false;
};

/// Plays named flip-books on the `SpriteRenderer` or `Image` of its node.
class FrameAnimator : public Component {
public:
    using Callback = std::function<void()>;

    FrameAnimator();

    /// The playing animation starts over if the new clips have one of its name.
    void SetClips(FrameAnimationClip::List value);

    /// Shows the first frame at once. An unknown name changes nothing.
    void Play(const std::string& animationName, Callback once = {}, float playSpeed = 1);
    void Play(const std::string& animationName, FrameAnimationClip::LoopType loopType,
              Callback once = {}, float playSpeed = 1);
    void PlayWhenPreviourEnd(const std::string& animationName, Callback once = {},
                             float playSpeed = 1);
    /// Any other play meanwhile cancels it.
    void PlayWithDelay(float delayTime, const std::string& animationName, Callback once = {},
                       float playSpeed = 1);
    void Stop() { frameAnimationState.Stop(); }
    void Pause() { frameAnimationState.Pause(); }
    void Resume() { frameAnimationState.Resume(); }
    void ResetNoneSprite();
    void Tick(float dt);

    float Speed() const { return speed; }
    void SetSpeed(float value);
    bool IsPlaying() const { return frameAnimationState.IsPlaying(); }
    /// These are empty when there is none.
    std::string AnimationName() const { return frameAnimationState.AnimationName(); }
    std::string DefaultAnimationName() const;

    void OnCreate() override;
    void Update() override;

    int defaultClipIndex = 0;
    bool isPlayOnLoad = true;
    /// The owner calls `Tick` itself.
    bool isManualUpdate = false;
    std::function<void(const std::string& name)> onAnimationEnd;
    std::function<void(FrameAnimationEvent)> onAnimationEvent;

private:
    std::shared_ptr<const FrameAnimationClip> FindClip(const std::string& name) const;
    void HandleEnd(const std::string& name);
    void ShowSprite(const Sprite* sprite);

    FrameAnimationClip::List clips;
    FrameAnimationState frameAnimationState;
    Callback onAnimationEndOnce;
    Callback delayedNextAnimation;
    Callback delayDurationAnimation;
    float delayedTime = 0;
    float speed = 1;
};
