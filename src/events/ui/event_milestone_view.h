#pragma once

#include "base/big_double.h"
#include "engine/layout/layout.h"
#include "rewards/reward_data.h"
#include "shell/model_base.h"
#include "ui/widgets/finish_banner.h"

class EventBase;
class Image;
class Particles;
class PropItem;
class ProgressBar;
class Text;

/// The dots under a milestone strip, one for each milestone of the track: passed, the one being
/// earned, and those ahead. A strip has more dots than any track has milestones.
class EventMilestoneDots : public Component {
public:
    /// Shows as many dots as the track has milestones.
    void ShowCount(int count);
    /// Dots before `index` are passed and the one at it is current; all are passed once the whole
    /// track is done.
    void Refresh(int index, bool isAllFinished);
};

/// The strip of an event's milestones on its task page: how far the coins earned have come
/// towards the next prize, that prize, a dot for each milestone, and the way into the prizes'
/// dialog. Passing the tenth milestone offers the advanced track once, if it is not bought.
class EventMilestoneView : public Component {
public:
    /// The milestone index at which the advanced track is offered by itself.
    static constexpr int kOfferIndex = 10;
    static constexpr float kPropScale = 0.8f;

    void Show();
    void Hide();
    void RefreshDots(int index);

    /// Called when a change passes a milestone.
    std::function<void()> onMilestonePassed;

private:
    void EventMileStoneProgressChange();
    void EventAddCoin();
    void EventGuidePostEventMsg(const IEventParam* param);
    void EventGuideClickedNextStep();
    void RefreshProgress(bool isChange);
    void ShowReward(const RewardData& reward);
    void ResetProgress();

    HANDLER(OnClickedReward);
    HANDLER(OnClickedFinished);

    Bound<Node> guideLight{this, "guideLight"};
    Bound<ProgressBar> imgProgress{this, "imgProgress"};
    Bound<Text> textProgress{this, "textProgress"};
    Bound<Text> textLevel{this, "textLevel"};
    Bound<PropItem> propItem{this, "propItem"};
    Bound<EventMilestoneDots> objDots{this, "objDots"};
    Bound<Node> btnFinishedGo{this, "btnFinishedGo"};
    Bound<Node> redNewReward{this, "redNewReward"};

    Handle<EventBase> eventBase;
    Subscriptions events;
    RewardData lastRewardData;
    BigDouble lastTargetCoin = 1;
    int lastIndex = -1;
    bool wasFinished = false;
    bool isCanAutoShowMileRewardPage = false;
};

/// The banner that drops in when a milestone is passed: its bar fills, its prize shines, and it
/// goes back up. Banners that come together stack.
class EventMilestoneFinishItem : public FinishBanner {
public:
    void Show();
    void RefreshDots(int index);

private:
    Bound<EventMilestoneDots> objDots{this, "objDots"};
};
