#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

/// Where a clip lies on its track.
struct TimelineSpan {
    /// 0 outside the span; it rises over `blendIn` and falls over `blendOut`.
    float WeightAt(float time) const;
    float LocalTimeAt(float time) const { return (time - start) * speed; }
    float End() const { return start + duration; }

    float start = 0;
    float duration = 1;
    float speed = 1;
    float blendIn = 0;
    float blendOut = 0;
};

/// A row of clips that acts on one object of the scene.
class TimelineTrack {
public:
    virtual ~TimelineTrack() = default;

    virtual float Duration() const = 0;
    virtual void ProcessFrame(float time) = 0;
    virtual void OnPlay() {}
    virtual void OnPause() {}
    /// The next frame is a first frame again.
    virtual void OnStop() {}
};

/// A scripted scene: tracks that play side by side.
struct Timeline {
    float Duration() const;

    std::vector<std::unique_ptr<TimelineTrack>> tracks;
};

/// Plays one timeline at a time.
class TimelineDirector : public Component {
public:
    /// Shows the first frame at once.
    void Play(std::shared_ptr<Timeline> value, bool looping);
    void Pause();
    void Resume();
    void Stop();
    bool IsPlaying() const { return playing; }
    /// Shows any moment, forwards or backwards.
    void Evaluate(float seconds);

    void Update() override;

private:
    void Tell(void (TimelineTrack::*news)());

    std::shared_ptr<Timeline> timeline;
    float time = 0;
    bool loop = false;
    bool playing = false;
};
