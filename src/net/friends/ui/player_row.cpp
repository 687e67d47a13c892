/*
 * Fills the rows that show other players and turns taps on them into requests to FriendsMgr. Init
 * and UpdateItem both begin with ShowPlayer, which stores the profile that the handlers later take
 * the id from. Buttons change in the callbacks of those requests, not at the tap. Rows are used
 * again for other players, so each fill has to undo the greying left by the one before.
 */
#include "net/friends/ui/player_row.h"

#include "net/friends/friends_mgr.h"
#include "net/friends/ui/player_detail_info_dialog.h"
#include "profile/avatar/ui/player_avatar_item.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "ui/ui.h"

REGISTER_COMPONENT(FriendsPageItem);
REGISTER_COMPONENT(FriendAddApplyItem);

namespace {

constexpr float kSlideSeconds = 0.2f;
/// Far enough to either side to be out of the list's view.
constexpr float kSlideDistance = 1620;

}  // namespace

// Keeps a copy of the profile, so it has to run before anything that reads player, such as
// ShowGifts.
void PlayerRow::ShowPlayer(const PlayerProfileVo& shown) {
    player = shown;
    playerAvatar->Show(player.playerAvatarPack);
    nameText->SetText(player.name);
    stageText->SetText(Localization::Get("PlayerInfoDialog_desc1") + std::to_string(player.stage));
    powerText->SetText(Tools::ToDisplayUnit(player.power));
    onlineGo->SetActive(player.IsOnline());
    // The online mark and the last-seen time exclude each other; the time is formatted only when
    // it will be seen.
    timeText->SetActive(!player.IsOnline());
    if (!player.IsOnline()) timeText->SetText(Tools::FormatOnlineTime(player.onlineTime));
}

// Fetches the profile afresh with the Normal team, so its cards are previewed with stage talents.
// The battle button is set after the page opens, and stays grey unless the row's class overrides
// OffersBattle.
void PlayerRow::OnDetailClicked() {
    PlayerDetailInfoDialog::FetchProfile(
        this, player.playerId, PlayerTeamType::Normal, [this](PlayerProfileVo profile) {
            UIPage::ShowPage<PlayerDetailInfoDialog>(std::move(profile))
                ->SetIsCanBattle(OffersBattle());
        });
}

void FriendsPageItem::Init(const PlayerProfileVo& shown, bool isBlackList) {
    IsBlackList = isBlackList;
    ShowPlayer(shown);
    delBtn->SetActive(IsBlackList);
    // A row whose last player was just unblocked still has this button grey.
    delBtn->SetInteractableWithGray(true);
    ShowGifts();
}

// Read from the model, because by the time an answer comes the row may show someone else.
void FriendsPageItem::ShowGifts() {
    const FriendsMgr& friends = *Game::friendsMgr;
    const bool isCollected = friends.IsRewardCollectd(player.playerId);
    // A collected gift still counts as a gift, so its button stays in place, greyed. A gift
    // received but not collected gives a live button, and no gift hides it. A blocked player shows
    // neither Collect nor Send.
    const bool hasGift = isCollected || friends.IsRewardReceived(player.playerId);
    collectBtn->SetActive(!IsBlackList && hasGift);
    collectBtn->SetInteractableWithGray(!isCollected);
    sendBtn->SetActive(!IsBlackList);
    sendBtn->SetInteractableWithGray(!friends.IsRewardSended(player.playerId));
}

void FriendsPageItem::OnSendClicked() {
    // The first list holds the ids to send to and the second those to collect from; here one of
    // them is always empty.
    Game::friendsMgr->SendAndCollectGift(this, {player.playerId}, {}, [this] {
        TipMgr::Show(Localization::Get("FriendsPage_sendTip"));
        ShowGifts();
    });
}

void FriendsPageItem::OnCollectClicked() {
    // Reaching the daily limit is enough to be refused, and no request is sent then.
    if (Game::friendsMgr->GetCollectCount() >= ConstDefine::MaxDailyCollectGiftCount)
        return TipMgr::Show(Localization::Get("FriendsPage_collect_limited"));

    Game::friendsMgr->SendAndCollectGift(this, {}, {player.playerId}, [this] {
        TipMgr::Show(Localization::Get("FriendsPage_collectTip"));
        ShowGifts();
        RewardFlyMgr::FlyReward(ConstDefine::friendSendGift, *GetNode());
    });
}

// Lifts a block rather than ending a friendship; Init shows this button only for blocked players.
void FriendsPageItem::OnDeleteClicked() {
    Game::friendsMgr->RemoveFromBlacklist(this, player.playerId, [this, id = player.playerId] {
        // The list has been drawn again by now, and may have given this row to the next player.
        if (player.playerId == id) delBtn->SetInteractableWithGray(false);
    });
}

void FriendAddApplyItem::UpdateItem(const PlayerProfileVo& shown, bool isApply) {
    ShowPlayer(shown);
    addBtn->SetActive(!isApply);
    applyBtn->SetActive(isApply);
    rejectBtn->SetActive(isApply);
    // All three are lit again, hidden ones included, because the row may carry grey buttons from
    // its last player. MarkRequested only ever greys, so it has to come after this.
    for (ScaleButton* button : {addBtn.Get(), applyBtn.Get(), rejectBtn.Get()})
        button->SetInteractableWithGray(true);
}

void FriendAddApplyItem::MarkRequested(const std::vector<int64_t>& playerIds) {
    if (std::ranges::count(playerIds, player.playerId) > 0) addBtn->SetInteractableWithGray(false);
}

void FriendAddApplyItem::SlideThrough(float delay) {
    // Without this, a second call during a slide would leave two tweens pulling the body to
    // different places. The new slide starts from wherever the old one stopped.
    Tweens::Kill(body.Get());
    Tweens::MoveX(body, kSlideDistance, kSlideSeconds).OnComplete([this, delay] {
        // The jump to the far side happens out of view and keeps the height. With a delay of 0.1
        // the whole trip takes 0.2 + 0.1 + 0.2 = 0.5 seconds and ends at x = 0.
        body->SetLocalPosition({-kSlideDistance, body->LocalPosition().y});
        Tweens::MoveX(body, 0, kSlideSeconds).SetDelay(delay);
    });
}

bool FriendAddApplyItem::CheckRoomForFriend() {
    // The list must be strictly below the maximum, so that one more friend still fits. Blocked
    // players are not counted.
    if (std::ssize(Game::friendsMgr->GetFriends()) < ConstDefine::MaxFriendCount) return true;
    TipMgr::Show(Localization::Get("FriendsApplyDialog_fullTip"));
    return false;
}

void FriendAddApplyItem::OnAddClicked() {
    // Room is checked first, so with a full list even an existing friend gets the tip about the
    // full list.
    if (!CheckRoomForFriend()) return;
    // A search finds friends and blocked players too. The server would refuse them, and a refusal
    // leaves the busy overlay up until it blames the connection.
    if (Game::friendsMgr->IsMyFriend(player.playerId))
        return TipMgr::Show(Localization::Get("FriendsAddDialog_alreadyFriends"));
    if (Game::friendsMgr->IsBlocked(player.playerId))
        return TipMgr::Show(Localization::Get("FriendsAddDialog_blocked"));

    Game::friendsMgr->AddFriend(this, player.playerId, [this] {
        TipMgr::Show(Localization::Get("FriendsAddDialog_addTip"));
        addBtn->SetInteractableWithGray(false);
    });
}

void FriendAddApplyItem::OnAgreeClicked() {
    if (!CheckRoomForFriend()) return;
    Game::friendsMgr->AgreeFriend(this, player.playerId, [this] {
        TipMgr::Show(Localization::Get("FriendsApplyDialog_addTip"));
        MarkAnswered();
    });
}

void FriendAddApplyItem::OnRejectClicked() {
    // Refusing takes up no place, so it skips the room check that agreeing needs.
    Game::friendsMgr->RejectFriend(this, player.playerId, [this] { MarkAnswered(); });
}

// Both buttons go grey whichever was pressed, since a request is answered once. They stay visible
// until UpdateItem fills the row again.
void FriendAddApplyItem::MarkAnswered() {
    applyBtn->SetInteractableWithGray(false);
    rejectBtn->SetInteractableWithGray(false);
}
