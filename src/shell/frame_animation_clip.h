#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Sprite;

enum class FrameAnimationEvent { None = 0, Attack = 1, Skill = 2, EffectEvent = 100 };

struct AnimationFrameData {
    const Sprite* sprite = nullptr;
    float duration = 0;
    FrameAnimationEvent eventType = FrameAnimationEvent::None;
};

/// A flip-book: sprites that are each shown for their own time.
struct FrameAnimationClip {
    enum class LoopType { Normal, Loop, PingPong };
    using Sprites = std::vector<const Sprite*>;
    using List = std::vector<std::shared_ptr<const FrameAnimationClip>>;

    static constexpr int kDefaultFramesPerSecond = 10;

    /// The looping clips drawn in a folder as "att_1", "att_2", "idel_1" and so on.
    static List FindAll(std::string_view folder);

    void CreateFrames(const Sprites& sprites, int framesPerSecond);
    /// New pictures with the old timing and events.
    void UpdateFrames(const Sprites& sprites);
    void SetFramePerSecond(int framesPerSecond);
    /// Stretches every frame alike.
    void SetAllTime(float seconds);
    /// Derives `allTime` and `framePerSecond` from the frames.
    void Init();
    void UpdateAllTime();
    bool IsAllIntervalSame() const;
    /// Takes the timing of a clip with as many frames, or one more.
    void SyncTimeAndEvent(const FrameAnimationClip& other);

    std::string name;
    LoopType loopType = LoopType::Normal;
    std::vector<AnimationFrameData> frames;
    float allTime = 0;
    int framePerSecond = 0;
};
