#pragma once

#include "net/friends/friends_mgr.h"
#include "ui/ui_page.h"

/// The friends and the blocked players on two tabs, the day's gifts, and the invitations. It keeps
/// nothing of its own, and follows `FriendsMgr` even while it is hidden.
class FriendsPage : public UIPage {
public:
    void OnCreate() override;
    void Active() override;
    void Hide() override;

private:
    void UpdatePage();
    void UpdateFriends();
    void UpdateBlockList();
    void UpdateGiftButton();
    void UpdateRequestDot();
    void SetPlayers(const FriendsMgr::Players& players, bool isBlackList);

    HANDLER(OnFriendToggleChanged);
    HANDLER(OnCollectAndSendClicked);
    HANDLER(OnAppleyClicked);
    HANDLER(OnAddClicked);
    HANDLER(OnInviteClicked);
    HANDLER(OnInfoClicked);

    Bound<RecyclingList> basicAdapter{this, "playerList"};
    Bound<Toggle> friendToggle{this, "friendToggle"};
    Bound<Text> friendText{this, "friendText"};
    Bound<Text> blockListText{this, "blockListText"};
    Bound<Node> friendEmptyGo{this, "friendEmptyGo"};
    Bound<Node> blockEmptyGo{this, "blockEmptyGo"};
    Bound<Node> applyRedPointGo{this, "applyRedPointGo"};
    Bound<Node> sendAndCollectRedGo{this, "sendAndCollectRedGo"};
    Bound<ScaleButton> sendAndCollectBtn{this, "sendAndCollectBtn"};

    Bound<Text> segmentCountText{this, "segmentCountText"};
    Bound<Text> intvitedCountText{this, "intvitedCountText"};
    Bound<Node> top1Go{this, "top1Go"};
    Bound<Node> top2Go{this, "top2Go"};
    Bound<Node> top3Items{this, "top3Items"};

    Subscriptions guideEvents;
    /// A guide ended on this page, so the free trial's offer is due once it closes.
    bool isHideCheckShowFreeTrial = false;
};
