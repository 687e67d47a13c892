#pragma once

#include "engine/animation/timeline.h"
#include "map/animation/building_animation.h"

/// A building whose three looks are timelines. The layout gives each (`normal`, `locked`,
/// `unlocking`) as the name of a clip; every skeleton below "timelineCast" that has it is a track.
class TimelineBuildingAnimation : public BuildingAnimation {
public:
    void SetSortingOrder(int order) override;
    void NormalAnima() override;
    void LockAnima() override;
    void UnLockAnima(Then callBack) override;
    void Pause() override;
    void Resume() override;

    void Configure(LayoutAttributes& attributes) override;

private:
    std::shared_ptr<Timeline> TimelineOf(const std::string& clip) const;

    Bound<Node> timelineCast{this, "timelineCast"};
    TimelineDirector* director = nullptr;
    std::shared_ptr<Timeline> normal;
    std::shared_ptr<Timeline> locked;
    std::shared_ptr<Timeline> unlocking;
};
