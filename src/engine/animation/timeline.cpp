/*
 * Plays the tracks of a timeline against one shared clock. An update computes the next moment,
 * wraps or clamps it to the longest track, and passes it to the tracks in list order. Pausing
 * keeps the time, so resuming goes on from there.
 */
#include "engine/animation/timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/time.h"

float TimelineSpan::WeightAt(float time) const {
    if (time < start || time > End()) return 0;
    const float rising = blendIn > 0 ? (time - start) / blendIn : 1;
    const float falling = blendOut > 0 ? (End() - time) / blendOut : 1;
    // The lower ramp wins: with a duration of 2 and both blends 2, the middle weighs 0.5.
    return std::min({rising, falling, 1.0f});
}

float Timeline::Duration() const {
    float longest = 0;
    for (const auto& track : tracks) longest = std::max(longest, track->Duration());
    return longest;
}

void TimelineDirector::Play(std::shared_ptr<Timeline> value, bool looping) {
    // Before the swap, so that the old tracks still hear their pause and stop.
    Stop();
    timeline = std::move(value);
    loop = looping;
    Resume();
    Evaluate(0);
}

void TimelineDirector::Pause() {
    if (std::exchange(playing, false)) Tell(&TimelineTrack::OnPause);
}

void TimelineDirector::Resume() {
    if (timeline && !std::exchange(playing, true)) Tell(&TimelineTrack::OnPlay);
}

void TimelineDirector::Stop() {
    Pause();
    Tell(&TimelineTrack::OnStop);
    timeline.reset();
}

void TimelineDirector::Evaluate(float seconds) {
    time = seconds;
    if (!timeline) return;
    for (const auto& track : timeline->tracks) track->ProcessFrame(time);
}

void TimelineDirector::Update() {
    if (!playing) return;
    const float duration = timeline->Duration();
    const float next = time + Time::Delta();
    // With a duration of 4, a time of 4.5 loops to 0.5, or else is held at 4 so that the end is
    // shown before the pause.
    Evaluate(loop && duration > 0 ? std::fmod(next, duration) : std::min(next, duration));
    if (!loop && next >= duration) Pause();
}

void TimelineDirector::Tell(void (TimelineTrack::*news)()) {
    if (!timeline) return;
    for (const auto& track : timeline->tracks) ((*track).*news)();
}
