#pragma once

#include "events/event_rank_vo.h"
#include "rewards/reward_data.h"
#include "ui/ui_page.h"

class EventBase;
class Image;
class PlayerAvatarItem;
class RecyclingList;
class ScaleButton;
struct EventLeaderboardRewardCfg;

/// One place of an event's leaderboard: medal or number, the player, the score, and what the
/// place pays at the end. A tap shows the player.
class EventRankItem : public Component {
public:
    void UpdateItem(const EventRankVo& row);
    /// The player's own row, pinned below the list.
    void ShowSelfBg();

private:
    HANDLER(OnPlayerDetailClicked);

    Bound<Text> stageText{this, "stageText"};
    Bound<Node> selfGo{this, "selfGo"};
    Bound<PlayerAvatarItem> avatarItem{this, "avatarItem"};
    Bound<Image> bgImg{this, "bgImg"};
    Bound<Text> rankText{this, "rankText"};
    Bound<Image> rankImg{this, "rankImg"};
    Bound<Image> rankBgImg{this, "rankBgImg"};
    Bound<Text> nameText{this, "nameText"};
    Bound<Image> scoreBgImg{this, "scoreBgImg"};
    Bound<Text> scoreText{this, "scoreText"};
    Bound<Node> rewardItems{this, "rewardItems"};
    EventRankVo vo;
};

/// An event's leaderboard, twenty places a page from the server, the player's own place pinned
/// below, the time left, and the way to the table of what places pay.
class EventRankPage : public UIPage {
public:
    static constexpr int PerPageCount = 20;
    /// The event whose board is shown; its rows read their rewards from it.
    static inline Handle<EventBase> curEvent;

    void Active() override;
    void TickPerSecond() override;
    void GoToPage(int index);

private:
    HANDLER(OnNextPageClicked);
    HANDLER(OnPrePageClicked);
    HANDLER(OnInfoClicked);

    Bound<RecyclingList> listAdapter{this, "listAdapter"};
    Bound<Text> pageText{this, "pageText"};
    Bound<ScaleButton> preBtn{this, "preBtn"};
    Bound<ScaleButton> nextBtn{this, "nextBtn"};
    Bound<EventRankItem> myItem{this, "myItem"};
    Bound<Text> timerText{this, "timerText"};

    int pageIndex = 1;
    EventRankVo myVo;
};

/// One band of places and what it pays.
class EventRankInfoItem : public Component {
public:
    void UpdateItem(const EventLeaderboardRewardCfg* row);

private:
    Bound<Text> titleText{this, "titleText"};
    Bound<Node> rewardItems{this, "rewardItems"};
    Bound<Node> emptyGo{this, "emptyGo"};
};

/// What each band of places on an event's board pays.
class EventRankRewrdsDialog : public UIPage {
public:
    void Active() override;

private:
    Bound<RecyclingList> listAdapter{this, "listAdapter"};
};

/// The rewards of the first band that covers a place: none for a place past the last band.
RewardList RankRewardsOf(const EventLeaderboardRewardCfg& row);
