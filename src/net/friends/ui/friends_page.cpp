/*
 * Shows the friends page, with friends and blacklist sharing one list, the invitation progress and
 * the button that exchanges gifts, and lights a red point for gifts and requests. Data is read
 * afresh from FriendsMgr, whose events, subscribed to in OnCreate, refresh the parts concerned.
 * UpdateFriends and UpdateBlockList fill the list only for the chosen tab, while their titles are
 * kept current in any case. Clicks go back to the manager or open the request and search dialogs.
 */
#include "net/friends/ui/friends_page.h"

#include "net/friends/ui/friend_dialogs.h"
#include "net/friends/ui/player_row.h"
#include "profile/avatar/ui/player_avatar_item.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "rewards/ui/reward_item.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shop/vip/free_trial_mgr.h"
#include "ui/badges/red_point_base.h"
#include "ui/dialogs/func_details_dialog.h"
#include "ui/guide/guide_mgr.h"
#include "ui/links.h"
#include "ui/ui.h"

namespace {

constexpr int kShardsPerInvitation = 20;
constexpr float kFreeTrialDelay = 1;

std::string TabTitle(const char* key, const FriendsMgr::Players& players, int limit) {
    return fmt::format("{}{}/{}", Localization::Get(key), players.size(), limit);
}

}  // namespace

/// On while a gift can be sent or collected, or a request waits.
class CaptainRoomFriends : public RedPointBase {
public:
    void Bind() override {
        // UpdateShow depends on requests, friends, and received, sent and collected gifts; these
        // three events cover their changes, arriving gifts being reported as FriendsUpdated.
        Watch(*Game::friendsMgr, FriendsMgr::Event::ApplyUpdated);
        Watch(*Game::friendsMgr, FriendsMgr::Event::GiftUpdated);
        Watch(*Game::friendsMgr, FriendsMgr::Event::FriendsUpdated);
    }
    void UpdateShow() override {
        SetShowRedPoint(Game::friendsMgr->CanSendOrCollect() ||
                        !Game::friendsMgr->GetApplyFriends().empty());
    }
};

REGISTER_COMPONENT(CaptainRoomFriends);
REGISTER_COMPONENT(FriendsPage);

void FriendsPage::OnCreate() {
    FriendsMgr& friends = *Game::friendsMgr;
    // These subscriptions are not dropped in Hide, so titles and lists can be refreshed while the
    // page is closed.
    friends.On(FriendsMgr::Event::ApplyUpdated, this, &FriendsPage::UpdateRequestDot);
    friends.On(FriendsMgr::Event::GiftUpdated, this, &FriendsPage::UpdateGiftButton);
    friends.On(FriendsMgr::Event::FriendsUpdated, this, &FriendsPage::UpdateFriends);
    friends.On(FriendsMgr::Event::BlockUpdated, this, &FriendsPage::UpdateBlockList);
    top1Go->GetInChildren<RewardItem>()->UpdateItem(ConstDefine::InvateRewardTop3);
    top2Go->GetInChildren<RewardItem>()->UpdateItem(ConstDefine::InvateReward);
    // The page is built while the home screen stands, and the cells of its list with it.
    basicAdapter->BuildCellsAhead();
}

void FriendsPage::Active() {
    UIPage::Active();
    // The toggle is set before the updates because they ask it which tab may fill the list: here
    // UpdateFriends fills it and UpdateBlockList only rewrites its title.
    friendToggle->SetIsOn(true);
    UpdatePage();
    UpdateFriends();
    UpdateBlockList();
    isHideCheckShowFreeTrial = false;
    guideEvents.On(GuideMgr::Instance(), GuideMgr::Event::HideGuideDialogShow, this,
                   [this] { isHideCheckShowFreeTrial = true; });
}

void FriendsPage::Hide() {
    UIPage::Hide();
    guideEvents.Clear();
    // exchange reads and clears the flag together, so a guide event during one visit leads to at
    // most one free trial check, a second after the page closes.
    if (std::exchange(isHideCheckShowFreeTrial, false))
        Tools::DelayTime(this, kFreeTrialDelay, [] { Game::freeTrialMgr->CheckShowFreeTrial(); });
}

void FriendsPage::UpdatePage() {
    const FriendsMgr::Players& invited = Game::friendsMgr->GetInviteList();
    const int count = static_cast<int>(invited.size());
    segmentCountText->SetText(std::to_string(count * kShardsPerInvitation));
    intvitedCountText->SetText(std::to_string(count));
    top1Go->SetActive(count < FriendsMgr::kTopInvitations);
    top2Go->SetActive(count < ConstDefine::MaxFriendCount);

    // With 2 players invited, places 0 and 1 show their avatars and place 2 is marked vacant. The
    // test on index also guards invited[index], which would run past the end of a shorter list.
    const auto places = std::views::iota(0, FriendsMgr::kTopInvitations);
    Layout::Fill<Node>(*top3Items, places, [&](Node& place, int index) {
        auto* head = place.GetInChildren<PlayerAvatarItem>();
        place.Find("vacantGo")->SetActive(index >= count);
        head->SetActive(index < count);
        if (index < count) head->Show(invited[index].playerAvatarPack);
    });
}

void FriendsPage::UpdateFriends() {
    const FriendsMgr::Players& friends = Game::friendsMgr->GetFriends();
    if (friendToggle->IsOn()) SetPlayers(friends, false);
    friendText->SetText(TabTitle("FriendsPage_tagFriends", friends, ConstDefine::MaxFriendCount));
    UpdateGiftButton();
    UpdateRequestDot();
}

void FriendsPage::UpdateBlockList() {
    const FriendsMgr::Players& blocked = Game::friendsMgr->GetBlackListFriens();
    if (!friendToggle->IsOn()) SetPlayers(blocked, true);
    blockListText->SetText(
        TabTitle("FriendsPage_tagBlackList", blocked, ConstDefine::MaxBlackListFriendCount));
}

void FriendsPage::UpdateGiftButton() {
    const bool isDue = Game::friendsMgr->CanSendOrCollect();
    sendAndCollectRedGo->SetActive(isDue);
    sendAndCollectBtn->SetInteractableWithGray(isDue);
}

void FriendsPage::UpdateRequestDot() {
    applyRedPointGo->SetActive(!Game::friendsMgr->GetApplyFriends().empty());
}

void FriendsPage::SetPlayers(const FriendsMgr::Players& players, bool isBlackList) {
    // The adapter is shared by both tabs, so a call replaces whatever list was shown; callers
    // therefore check the toggle first.
    basicAdapter->Fill<FriendsPageItem>(
        players, [isBlackList](FriendsPageItem& row, const PlayerProfileVo& player) {
            row.Init(player, isBlackList);
        });
    friendEmptyGo->SetActive(!isBlackList && players.empty());
    blockEmptyGo->SetActive(isBlackList && players.empty());
    (isBlackList ? blockListText : friendText)->SetColor(ConstDefine::TextDescColor1);
    (isBlackList ? friendText : blockListText)->SetColor(ConstDefine::TextDescColor8);
}

void FriendsPage::OnFriendToggleChanged() {
    friendToggle->IsOn() ? UpdateFriends() : UpdateBlockList();
    basicAdapter->ScrollToStart();
}

void FriendsPage::OnCollectAndSendClicked() {
    const FriendsMgr::Ids sendIds = Game::friendsMgr->GetAllCanSendIds();
    const FriendsMgr::Ids collectIds = Game::friendsMgr->GetAllCanCollectIds();
    // The counts are captured before the call, because by the time this runs the ids are already
    // recorded and both queries would come up shorter. With 2 collected, the tip names 2 and the
    // reward that flies is Gifts(2).
    const auto onExchanged = [this, sent = sendIds.size(), collected = collectIds.size()] {
        TipMgr::Show(Localization::Format("FriendsPage_collectSendTip", sent, collected));
        if (collected > 0)
            RewardFlyMgr::FlyReward(FriendsMgr::Gifts(collected), *basicAdapter->GetNode());
        // GiftUpdated refreshes only the button, so the rows are refilled here.
        UpdateFriends();
    };
    Game::friendsMgr->SendAndCollectGift(this, sendIds, collectIds, onExchanged);
}

void FriendsPage::OnAppleyClicked() {
    // Passes the address of the manager's own list, not a copy, so the dialog reads the live
    // requests.
    ShowPage<FriendsApplyDialog>(&Game::friendsMgr->GetApplyFriends());
}

void FriendsPage::OnAddClicked() {
    ShowPage<FriendsAddDialog>();
}

void FriendsPage::OnInviteClicked() {
    Links::ShareApp({});
}

void FriendsPage::OnInfoClicked() {
    FuncDetailsDialog::Show(Localization::Get("function_friends"),
                            Localization::Get("FriendsPage_tip"));
}
