#pragma once

#include "modes/arena/pvp_rank_vo.h"
#include "ui/ui_page.h"

class Image;
class PlayerAvatarItem;
class ScaleButton;

/// The hall of fame on the island: a statue with the portrait and name of the arena's best. The
/// map makes one, which then asks the server for the top of the leaderboard; the leaderboard page
/// hands it each first page that it loads. A tap opens the hall of fame beside it.
class PvPRankRock : public Component {
public:
    /// The statue made last.
    static PvPRankRock* Instance() { return instance.Get(); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// No rows hide the statue; it stands only on an island of the voyage.
    void SetPvpRankListDatas(std::vector<PvpRankVo> rankDatas);
    const std::vector<PvpRankVo>& GetRankDatas() const { return pvpRankDatas; }

private:
    HANDLER(OnRockClicked);
    void ShowLeader();

    static inline Handle<PvPRankRock> instance;

    Bound<PlayerAvatarItem> playerAvatarItem{this, "playerAvatarItem"};
    Bound<Text> textName{this, "textName"};
    std::vector<PvpRankVo> pvpRankDatas;
    /// Until the server has answered, the statue stands as it was made.
    bool hasAnswer = false;
};

/// One of the arena's best in the hall of fame; a tap shows the player.
class PvPRankRockItem : public Component {
public:
    void Init(const PvpRankVo& row);

private:
    HANDLER(OnItemClicked);

    Bound<Image> rankImg{this, "rankImg"};
    Bound<Text> rankText{this, "rankText"};
    Bound<PlayerAvatarItem> avatar{this, "avatar"};
    Bound<Text> textName{this, "textName"};
    Bound<Text> textRank{this, "textRank"};
    PvpRankVo rankVo;
};

/// The hall of fame, opened beside its statue: the camera comes close, the other pages step
/// aside, and the arena's best are listed with a like that pays a few diamonds once a day.
class PvPRankRockDialog : public UIPage {
public:
    /// Brings the camera to `position` in the world and opens the panel, if the statue has rows.
    static void ShowPvPRankRockDialog(Vec2 position);
    /// Closes the panel and takes the camera back to where it was.
    static void HidePvPRankRockDialog();
    static bool IsOpen();

    void OnCreate() override;
    void Active() override;
    void Hide() override;
    void TickPerSecond() override { RefreshLike(); }

private:
    HANDLER(OnWorshipClicked);
    HANDLER(OnWaitClicked);
    HANDLER(OnInfoClicked);
    HANDLER(OnCloseClicked);
    void RefreshLike();

    /// The camera as it was before the panel opened.
    static inline float lastOrthoSize = 0;
    static inline Vec2 lastMovePos;

    Bound<Node> rightAdapterGo{this, "rightAdapterGo"};
    Bound<Node> rows{this, "rows"};
    Bound<ScaleButton> btnClickedGo{this, "btnClickedGo"};
    Bound<Node> btnClickedGrayGo{this, "btnClickedGrayGo"};
    Bound<Text> textTime{this, "textTime"};
    Bound<Text> textAddCount{this, "textAddCount"};
    Bound<Node> tipGo{this, "tipGo"};
};
