/*
 * Drives two dialogs over the shared FriendsMgr: one finds and asks new players, the other pages
 * through waiting requests. Both reuse a fixed set of rows, which FillRows points at a slice of a
 * player list. Each subscribes to manager events in Active and drops them in Hide, so a closed
 * dialog is not called by them. Answers arrive in callbacks, which then redraw the rows.
 */
#include "net/friends/ui/friend_dialogs.h"

#include "engine/widgets/input_field.h"
#include "net/client/server_api.h"
#include "net/friends/ui/player_row.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "ui/ui.h"

REGISTER_COMPONENT(FriendsAddDialog);
REGISTER_COMPONENT(FriendsApplyDialog);

namespace {

constexpr float kSecondsBetweenRows = 0.06f;

std::string CounterText(int64_t current, int limit) {
    return fmt::format("<color=#FCF3D1ff>{}/</color><color=#FCE315ff>{}</color>", current, limit);
}

/// Shows the players from `first` on, as far as there are rows, and hides the rows left over.
void FillRows(const Node& rows, const FriendsMgr::Players& players, int first, bool isApply) {
    // The index may start below zero: page 0 of the requests begins one page before the list, so
    // all rows are hidden. With 5 rows, 7 players and first at 5, two rows show players 5 and 6
    // and three are hidden.
    int index = first;
    for (FriendAddApplyItem* row : rows.GetAllInChildren<FriendAddApplyItem>()) {
        const bool hasPlayer = index >= 0 && index < std::ssize(players);
        row->SetActive(hasPlayer);
        if (hasPlayer) row->UpdateItem(players[index], isApply);
        ++index;
    }
}

}  // namespace

void FriendsAddDialog::Active() {
    UIPage::Active();
    requested.clear();
    // A request may be taken at once, and a profile opened over the dialog may send one: the
    // count and the rows follow, as the friends page behind does.
    Game::friendsMgr->On(FriendsMgr::Event::FriendsUpdated, this,
                         &FriendsAddDialog::ShowFriendCount);
    Game::friendsMgr->On(FriendsMgr::Event::RequestSent, this, &FriendsAddDialog::EventRequestSent);
    ShowFriendCount();
    // Clearing the field first makes LoadPlayers ask for recommendations, and emptying the rows
    // hides the last visit's players while the answer is awaited.
    OnCloseSearchClicked();
    FillRows(*items, {}, 0, false);
    LoadPlayers(false);
}

void FriendsAddDialog::Hide() {
    UIPage::Hide();
    Game::friendsMgr->OffOwner(this);
}

void FriendsAddDialog::ShowFriendCount() {
    countText->SetText(
        CounterText(std::ssize(Game::friendsMgr->GetFriends()), ConstDefine::MaxFriendCount));
}

void FriendsAddDialog::EventRequestSent(int64_t playerId) {
    requested.push_back(playerId);
    MarkRequested();
}

void FriendsAddDialog::MarkRequested() {
    for (FriendAddApplyItem* row : items->GetAllInChildren<FriendAddApplyItem>())
        row->MarkRequested(requested);
}

void FriendsAddDialog::LoadPlayers(bool hasAnimation) {
    TipMgr::ShowLoading();
    emptyGo->SetActive(false);
    const auto onLoaded = [this, hasAnimation](const FriendsMgr::Players& players) {
        ShowPlayers(players, hasAnimation);
        TipMgr::HideLoading();
    };
    Game::serverAPI->LoadFriendRecommendList(this, input->GetText(), onLoaded, TipMgr::HideLoading);
}

void FriendsAddDialog::ShowPlayers(const FriendsMgr::Players& players, bool hasAnimation) {
    FillRows(*items, players, 0, false);
    // Rows are reused for other players, so marks are set again from requested after each fill.
    MarkRequested();
    emptyGo->SetActive(players.empty());
    scrollRect->ScrollToStart();
    if (!hasAnimation) return;

    // Rows start 0.06 seconds apart: 0, 0.06, 0.12. Hidden rows also add to the delay, but they
    // follow the shown ones and leave no gap.
    float delay = 0;
    for (FriendAddApplyItem* row : items->GetAllInChildren<FriendAddApplyItem>()) {
        if (row->GetNode()->IsActiveSelf()) row->SlideThrough(delay);
        delay += kSecondsBetweenRows;
    }
}

void FriendsAddDialog::OnFreshClicked() {
    OnCloseSearchClicked();
    LoadPlayers(true);
}

void FriendsAddDialog::OnSearchClicked() {
    if (input->GetText().empty()) return TipMgr::Show(Localization::Get("FriendsPage_name_none"));
    LoadPlayers(false);
}

void FriendsAddDialog::OnCloseSearchClicked() {
    input->SetText("");
    searchCloseGo->SetActive(false);
}

void FriendsAddDialog::OnEndEdit(const std::string& content) {
    searchCloseGo->SetActive(!content.empty());
}

void FriendsApplyDialog::Active() {
    UIPage::Active();
    friends = Data(&Game::friendsMgr->GetApplyFriends());
    const int pageSize = items->ChildCount();
    // Rounds up: 11 requests on 5 rows give (11 + 4) / 5 = 3 pages, and no requests give 0. The
    // row count is the divisor, so items needs at least one child.
    maxPage = (static_cast<int>(friends->size()) + pageSize - 1) / pageSize;
    GotoPage(std::min(1, maxPage));
    Game::friendsMgr->On(FriendsMgr::Event::ApplyUpdated, this,
                         &FriendsApplyDialog::EventApplyUpdated);
    // Called once by hand, as the event only reports later changes.
    EventApplyUpdated();
}

void FriendsApplyDialog::Hide() {
    UIPage::Hide();
    Game::friendsMgr->OffOwner(this);
}

// The page is not clamped; the arrows, hidden at the first and last page, keep it in range.
void FriendsApplyDialog::GotoPage(int page) {
    curPage = page;
    countText->SetText(CounterText(curPage, maxPage));
    leftBtnGo->SetActive(curPage > 1);
    rightBtnGo->SetActive(curPage < maxPage);
    emptyGo->SetActive(curPage == 0);
    FillRows(*items, *friends, (curPage - 1) * items->ChildCount(), true);
}

void FriendsApplyDialog::ShowAllAnswered() {
    // Sets the page count by hand because this runs before the manager takes the requests off its
    // list.
    maxPage = 0;
    GotoPage(0);
}

void FriendsApplyDialog::EventApplyUpdated() {
    const bool isAnyWaiting = !Game::friendsMgr->GetApplyFriends().empty();
    agreeAllBtn->SetInteractableWithGray(isAnyWaiting);
    rejectAllBtn->SetInteractableWithGray(isAnyWaiting);
}

void FriendsApplyDialog::OnNextPageClicked() {
    GotoPage(curPage + 1);
}

void FriendsApplyDialog::OnPrePageClicked() {
    GotoPage(curPage - 1);
}

void FriendsApplyDialog::OnAgreeAllClicked() {
    if (!FriendAddApplyItem::CheckRoomForFriend()) return;
    Game::friendsMgr->AgreeAll(this, [this] {
        ShowAllAnswered();
        TipMgr::Show(Localization::Get("FriendsApplyDialog_addTip"));
    });
}

void FriendsApplyDialog::OnRejectAllClicked() {
    Game::friendsMgr->RejectAll(this, [this] { ShowAllAnswered(); });
}
