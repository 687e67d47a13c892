#pragma once

#include "net/friends/friends_mgr.h"
#include "ui/ui_page.h"

class InputField;

/// Finds players to befriend: those that the server recommends, or a search by name or id.
class FriendsAddDialog : public UIPage {
public:
    void Active() override;
    void Hide() override;

private:
    void ShowFriendCount();
    void EventRequestSent(int64_t playerId);
    void MarkRequested();
    /// Searches for the text in the field, or asks for recommendations when there is none.
    void LoadPlayers(bool hasAnimation);
    void ShowPlayers(const FriendsMgr::Players& players, bool hasAnimation);

    HANDLER(OnFreshClicked);
    HANDLER(OnSearchClicked);
    HANDLER(OnCloseSearchClicked);
    HANDLER(OnEndEdit, const std::string&);

    Bound<Node> items{this, "items"};
    Bound<ScrollView> scrollRect{this, "scrollRect"};
    Bound<Node> emptyGo{this, "emptyGo"};
    Bound<Text> countText{this, "countText"};
    Bound<InputField> input{this, "input"};
    Bound<Node> searchCloseGo{this, "searchCloseGo"};

    /// The players asked while the dialog is open, from a row or from a profile opened over it.
    std::vector<int64_t> requested;
};

/// The friend requests that wait, a page at a time. Its data is a pointer to their list. A request
/// that has been answered keeps its row, greyed, so that nothing moves under the finger.
class FriendsApplyDialog : public UIPage {
public:
    void Active() override;
    void Hide() override;

private:
    void GotoPage(int page);
    void ShowAllAnswered();
    void EventApplyUpdated();

    HANDLER(OnNextPageClicked);
    HANDLER(OnPrePageClicked);
    HANDLER(OnAgreeAllClicked);
    HANDLER(OnRejectAllClicked);

    Bound<Node> items{this, "items"};
    Bound<Node> emptyGo{this, "emptyGo"};
    Bound<Text> countText{this, "countText"};
    Bound<Node> leftBtnGo{this, "leftBtnGo"};
    Bound<Node> rightBtnGo{this, "rightBtnGo"};
    Bound<ScaleButton> agreeAllBtn{this, "agreeAllBtn"};
    Bound<ScaleButton> rejectAllBtn{this, "rejectAllBtn"};

    const FriendsMgr::Players* friends = nullptr;
    /// Pages count from 1; without any request the dialog is on page 0 of 0.
    int curPage = 1;
    int maxPage = 1;
};
