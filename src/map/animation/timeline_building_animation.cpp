/*
 * Drives a building's skeletons from one clock instead of letting each run by itself. `Configure`
 * builds three timelines once, with a track for each skeleton that has the clip, and the methods
 * hand one of them to the director. The normal look loops, while the locked and unlocking ones run
 * once.
 */
#include "map/animation/timeline_building_animation.h"

#include "engine/layout/layout.h"

REGISTER_COMPONENT(TimelineBuildingAnimation);

namespace {

/// The burst starts this long before the building is finished.
constexpr float kEffectLead = 0.5f;

/// Holds a figure at the timeline's moment of one clip.
class SkeletonClipTrack : public TimelineTrack {
public:
    SkeletonClipTrack(Skeleton* figure, std::string clip) : figure(figure), clip(std::move(clip)) {}

    float Duration() const override { return figure->ClipDuration(clip); }
    void ProcessFrame(float time) override {
        // True when the figure shows another clip, as after a change of timeline. The time scale
        // of 0 stops the figure's own clock, so that `SetTrackTime` alone moves it.
        if (figure->CurrentClip() != clip) {
            figure->ClearTracks();
            figure->SetTimeScale(0);
            figure->Play(clip);
        }
        // Past its end a clip holds its last pose: one of 1 second stays at 1 when the timeline is
        // at 1.3.
        figure->SetTrackTime(std::min(time, Duration()));
    }

private:
    Skeleton* figure;
    std::string clip;
};

}  // namespace

void TimelineBuildingAnimation::Configure(LayoutAttributes& attributes) {
    BuildingAnimation::Configure(attributes);
    director = GetNode()->Add<TimelineDirector>();
    normal = TimelineOf(attributes.Get<std::string>("normal", "normal"));
    locked = TimelineOf(attributes.Get<std::string>("locked", "locked"));
    unlocking = TimelineOf(attributes.Get<std::string>("unlocking", "unlocking"));
}

// A clip that no figure has gives a timeline without tracks, never null. Figures are gathered only
// now, so one added later is on no track.
std::shared_ptr<Timeline> TimelineBuildingAnimation::TimelineOf(const std::string& clip) const {
    const auto timeline = std::make_shared<Timeline>();
    for (Skeleton* figure : timelineCast->GetAllInChildren<Skeleton>()) {
        if (!figure->HasClip(clip)) continue;
        timeline->tracks.push_back(std::make_unique<SkeletonClipTrack>(figure, clip));
    }
    return timeline;
}

void TimelineBuildingAnimation::SetSortingOrder(int order) {
    BuildingAnimation::SetSortingOrder(order);
    timelineCast->SetSortingOrder(order);
}

// The plot's footings, site and people come and go with the timelines.
void TimelineBuildingAnimation::NormalAnima() {
    BuildingAnimation::NormalAnima();
    director->Play(normal, true);
}

void TimelineBuildingAnimation::LockAnima() {
    BuildingAnimation::LockAnima();
    director->Play(locked, false);
}

void TimelineBuildingAnimation::Pause() {
    BuildingAnimation::Pause();
    director->Pause();
}

void TimelineBuildingAnimation::Resume() {
    BuildingAnimation::Resume();
    director->Resume();
}

void TimelineBuildingAnimation::UnLockAnima(Then callBack) {
    SwitchAnimationState(BuildingAnimationState::UnLocking);
    director->Play(unlocking, false);
    const float duration = unlocking->Duration();
    // Recorded, so that an island that is left meanwhile hears no more of this unlock.
    if (callBack) tweens.push_back(Tweens::Delay(this, duration, std::move(callBack)));
    // With 2 seconds the burst comes at 1.5 and `callBack` at 2; with 0.3 the delay is held at 0.
    tweens.push_back(Tweens::Delay(this, std::max(duration - kEffectLead, 0.0f),
                                   [this] { PlayFinishedEffect(); }));
}
