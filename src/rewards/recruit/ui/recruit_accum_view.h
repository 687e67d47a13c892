#pragma once

#include "shell/model_base.h"
#include "ui/ui_page.h"

/// The draw-score milestones beside the recruit pools: the score, the time left, and a track of
/// boxes to claim. The score of a draw flies into it when the reveal has closed.
class RecruitAccumView : public Component {
public:
    /// Stays hidden while no milestones run.
    void Show(bool isScrollToValue);
    void Hide();

    Vec2 GetScoreFlyTargetPos() const;
    void PlayAddScoreEffect();

private:
    HANDLER(OnInfoClicked);

    void InitItems();
    void ScrollToNextBox();
    void FadeInIfNew();
    void EventScoreIncreaseEffect();
    void EventRefreshCountDonw();

    Bound<Node> scoreGo{this, "scoreGo"};
    Bound<Text> textScore{this, "scoreGo"};
    Bound<Text> textTime{this, "accumTimer"};
    Bound<RecyclingList> trackList{this, "trackList"};
    Bound<Image> imgProgress{this, "trackFill"};
    Bound<Node> gainGo{this, "scoreGain"};
    Bound<Text> gainText{this, "scoreGain"};

    Subscriptions events;
};
