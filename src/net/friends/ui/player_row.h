#pragma once

#include "engine/layout/layout.h"
#include "modes/arena/player_profile_vo.h"

class PlayerAvatarItem;
class ScaleButton;
class Text;

/// Another player in a list: portrait, name, island, power, and when they were last seen. A tap
/// fetches their profile and opens it. Each list adds buttons of its own.
class PlayerRow : public Component {
protected:
    void ShowPlayer(const PlayerProfileVo& shown);
    /// Whether the profile that the row opens offers a friendly battle.
    virtual bool OffersBattle() const { return false; }

    PlayerProfileVo player;

private:
    HANDLER(OnDetailClicked);

    Bound<PlayerAvatarItem> playerAvatar{this, "playerAvatar"};
    Bound<Text> nameText{this, "nameText"};
    Bound<Text> stageText{this, "stageText"};
    Bound<Text> powerText{this, "powerText"};
    Bound<Text> timeText{this, "timeText"};
    Bound<Node> onlineGo{this, "onlineGo"};
};

/// A row of the friends page: a friend with the day's gifts, or a blocked player.
class FriendsPageItem : public PlayerRow {
public:
    void Init(const PlayerProfileVo& shown, bool isBlackList);

private:
    bool OffersBattle() const override { return true; }
    void ShowGifts();

    HANDLER(OnSendClicked);
    HANDLER(OnCollectClicked);
    HANDLER(OnDeleteClicked);

    Bound<ScaleButton> delBtn{this, "delBtn"};
    Bound<ScaleButton> collectBtn{this, "collectBtn"};
    Bound<ScaleButton> sendBtn{this, "sendBtn"};

    bool IsBlackList = false;
};

/// A player who may be asked to become a friend, or one who has asked.
class FriendAddApplyItem : public PlayerRow {
public:
    void UpdateItem(const PlayerProfileVo& shown, bool isApply);
    /// Greys the Add of a player among those already asked.
    void MarkRequested(const std::vector<int64_t>& playerIds);
    /// Leaves to the right, and comes back from the left after the delay.
    void SlideThrough(float delay);

    /// Says so in a toast when there is none.
    static bool CheckRoomForFriend();

private:
    void MarkAnswered();

    HANDLER(OnAddClicked);
    HANDLER(OnAgreeClicked);
    HANDLER(OnRejectClicked);

    Bound<Node> body{this, "rowBody"};
    Bound<ScaleButton> addBtn{this, "addBtn"};
    Bound<ScaleButton> applyBtn{this, "applyBtn"};
    Bound<ScaleButton> rejectBtn{this, "rejectBtn"};
};
