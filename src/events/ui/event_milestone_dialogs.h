#pragma once

#include "rewards/reward_data.h"
#include "shell/model_base.h"
#include "ui/ui_page.h"

class BhvScalePingPong;
class EventBase;
class EventMileStoneData;
class Image;
class ProgressBar;
class PropItem;
class RecyclingList;
class Text;

/// One prize of a milestone track in the prizes' dialogs: locked, due (it pulses and shines) or
/// taken. A tap on a due one takes it; on any other, says what it is.
class EventMilestoneRewardItem : public Component {
public:
    void Init(const RewardData& reward, int level, bool isAdvTag, std::string id);
    virtual void RefreshStatus();
    void ShowFlyEffect();

    RewardState Status() const { return status; }

protected:
    HANDLER(OnClaimClicked);

    /// What the cell shows for its state, without the glow.
    void ShowState(bool isPulsing, bool isTaken);

    Bound<PropItem> propItem{this, "propItem"};
    Bound<Node> lockGo{this, "lockGo"};
    Bound<Node> okGo{this, "okGo"};
    Bound<Text> textCount{this, "textCount"};
    Bound<BhvScalePingPong> scalePingPong{this, "scalePingPong"};

    int level = 0;
    bool isAdvTag = false;
    std::string id;
    RewardState status = RewardState::Locked;
    RewardData data;
};

/// A prize of the basic track where nothing is taken: it only shows whether it was reached.
class EventMilestoneNormalRewardItem : public EventMilestoneRewardItem {
public:
    void UpdateItem(const EventMileStoneData& milestone);
    void RefreshStatus() override;

private:
    HANDLER(OnClaimClicked);
};

/// One column of the prizes' dialog: a milestone's number on the line of progress, its basic
/// prize above and its advanced one below.
class EventMilestoneRewardGroupItem : public Component {
public:
    void UpdateItem(int milestoneIndex);
    void ResetShow();
    void ShowFlyEffect();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();

    Bound<EventMilestoneRewardItem> normalRewardItem{this, "normalRewardItem"};
    Bound<EventMilestoneRewardItem> advRewardItem{this, "advRewardItem"};
    Bound<Node> advCell{this, "advCell"};
    Bound<ProgressBar> imgLineProgress{this, "imgLineProgress"};
    Bound<Node> maskGo{this, "maskGo"};
    Bound<Text> textLevel{this, "textLevel"};
    Bound<Node> lineVGo{this, "lineVGo"};
    Bound<Node> levelBgGo{this, "levelBgGo"};
    Bound<Node> lockGroupGo{this, "lockGroupGo"};

    Subscriptions events;
    int index = 0;
    int level = 1;
    bool eventTag = false;
};

/// The prizes of an event with an advanced track: both tracks side by side over the milestones,
/// what is due to be taken at once, and the way to buy the advanced track.
class EventMilestoneRewardDialog : public UIPage {
public:
    /// Plain cells that stripe the track behind its columns.
    static constexpr int kBackgroundCells = 16;

    void OnCreate() override;
    void Refresh() override;
    void Hide() override;

private:
    void ResetShowBtn();
    void FollowRewardList();

    HANDLER(OnClickedBuyToken);
    HANDLER(OnClickedClaimAll);

    Bound<RecyclingList> listAdapter{this, "listAdapter"};
    Bound<RecyclingList> listAdapterBg{this, "listAdapterBg"};
    Bound<Text> textProgress{this, "textProgress"};
    Bound<ProgressBar> imgProgress{this, "imgProgress"};
    Bound<Text> textLevel{this, "textLevel"};
    Bound<Text> textPrice{this, "textPrice"};
    Bound<Image> coinIcon{this, "coinIcon"};
    Bound<Node> claimBtn{this, "claimBtn"};
    Bound<Node> buyTokenBtn{this, "buyTokenBtn"};

    Handle<EventBase> eventBase;
    Subscriptions events;
};

/// The prizes of an event with only the basic track: the next one to reach and the whole list,
/// each marked when reached. They are paid as they are reached, so nothing is taken here.
class EventMilestoneNormalRewardDialog : public UIPage {
public:
    void OnCreate() override;
    void Refresh() override;

private:
    HANDLER(OnOkClicked);

    Bound<RecyclingList> listAdapter{this, "listAdapter"};
    Bound<Node> objReward{this, "objReward"};
    Bound<ProgressBar> imgProgress{this, "imgProgress"};
    Bound<Text> textProgress{this, "textProgress"};
    Bound<PropItem> propItem{this, "propItem"};
    Bound<Text> textPropCount{this, "textPropCount"};
    Bound<Node> objFinishedAll{this, "objFinishedAll"};
    Bound<Node> objKeyPointNone{this, "objKeyPointNone"};
    Bound<Node> objKeyPoint{this, "objKeyPoint"};

    Vec2 initObjKeyPointPos;
};

/// Sells an event's advanced track: the advanced prizes that buying pays at once, those still
/// ahead, and the price.
class EventMilestoneBuyDialog : public UIPage {
public:
    void Refresh() override;

private:
    HANDLER(OnBuyClicked);

    Bound<Node> listAdapter1{this, "listAdapter1"};
    Bound<Node> listAdapter2{this, "listAdapter2"};
    Bound<Node> nowGo{this, "nowGo"};
    Bound<Text> textPrice{this, "textPrice"};
    Bound<Text> textValue{this, "textValue"};
    Bound<Node> apiBtnBuy{this, "apiBtnBuy"};
    Bound<Node> bottomAdvGo{this, "bottomAdvGo"};

    Handle<EventBase> eventBase;
};
