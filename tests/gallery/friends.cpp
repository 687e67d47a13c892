/*
 * Stages the friends, requests, profile and mail pages against the built-in server. Its answers
 * come through callbacks, so each helper sends its calls and then lets the game run for a moment
 * before anything relies on the result. Residents supplies the profiles from which friends,
 * blocked players and newcomers are made. The mail pages need no server call: they change or add a
 * letter in mailMgr before the dialog opens.
 */
#include "drive/failure.h"
#include "drive/gallery.h"
#include "net/client/server_api.h"
#include "net/friends/friends_mgr.h"
#include "net/mail/mail_mgr.h"
#include "net/proto/friend.pb.h"
#include "rewards/reward_data.h"
#include "shell/const_define.h"

namespace {

/// Some of the built-in server's residents.
const FriendsMgr::Players& Residents() {
    // Static, so that the reference returned stays valid and a late answer still has a list to
    // write to. Every call asks the server again and replaces the contents; until the first answer
    // the list is empty.
    static FriendsMgr::Players residents;
    Game::serverAPI->LoadFriendRecommendList(
        Game::friendsMgr, "", [](FriendsMgr::Players players) { residents = players; }, {});
    Player::Wait(0.2);
    return residents;
}

/// Residents accept at once, and send a gift.
void OpenWithFriends() {
    for (const PlayerProfileVo& resident : Residents() | std::views::take(7))
        Game::friendsMgr->AddFriend(Game::friendsMgr, resident.playerId, {});
    // Gives the server time to answer the additions before the list is loaded. The page is shown
    // only from the load's callback, hence the second wait below.
    Player::Wait(0.2);
    Gallery::BeginOpening();
    Game::friendsMgr->LoadFriends(Game::friendsMgr, [] { UIPage::ShowPage("FriendsPage"); });
    Player::Wait(0.2);
}

/// Residents never ask to be friends, so newcomers in their likeness do, each on a session of its
/// own. The player hears of them at the next answer.
void ReceiveRequests(int count) {
    message::FriendSendAddRequest::Up request;
    request.set_targetplayerid(Game::user->Uid());
    for (const PlayerProfileVo& resident : Residents() | std::views::take(count)) {
        // A session lives for one turn of the loop. The first wait lets the login be answered
        // before the profile and request go out, and the second lets the request through before
        // the session is destroyed. Nine newcomers thus take 9 × 0.2 = 1.8 seconds.
        ServerAPI newcomer;
        // The prefix keeps the newcomer's login apart from the resident's own name.
        newcomer.LoginServer(Game::friendsMgr, "newcomer-" + resident.name, {});
        Player::Wait(0.1);
        newcomer.SetProfile(Game::friendsMgr, {.name = resident.name,
                                               .avatar = resident.playerAvatarPack.GetPacked(),
                                               .stage = resident.stage,
                                               .power = static_cast<int64_t>(resident.power)});
        newcomer.SendToServer(Game::friendsMgr, "FriendSendAddRequest", request.SerializeAsString(),
                              [](const ResponseVo&) {});
        Player::Wait(0.1);
    }
    // Sent on the player's own session, not a newcomer's, since it is the player who must get the
    // answer.
    Game::serverAPI->SendPingTick();
    Player::Wait(0.2);
}

}  // namespace

GALLERY_PAGE(FriendsPage) {
    OpenWithFriends();
}

GALLERY_PAGE(FriendsPage_Empty) {
    UIPage::ShowPage("FriendsPage");
}

GALLERY_PAGE(FriendsPage_Blocked) {
    for (const PlayerProfileVo& resident : Residents() | std::views::take(2))
        Game::friendsMgr->AddToBlacklist(Game::friendsMgr, resident, {});
    UIPage::ShowPage("FriendsPage");
    Player::Tap("blockToggle");
}

GALLERY_PAGE(FriendsApplyDialog) {
    ReceiveRequests(9);
    UIPage::ShowPage("FriendsApplyDialog");
}

GALLERY_PAGE(FriendsApplyDialog_Empty) {
    UIPage::ShowPage("FriendsApplyDialog");
}

GALLERY_PAGE(PlayerDetailInfoDialog) {
    OpenWithFriends();
    Player::Tap("rowBody");
}

/// The ban and look-up buttons, which only a game started for debugging shows.
GALLERY_PAGE(PlayerDetailInfoDialog_GameMaster) {
    OpenWithFriends();
    // The flag is shared by the whole game, so it is up only for the tap that opens the dialog.
    // The buttons stay once shown, and the last tap presses one of them.
    ConstDefine::IsDebug = true;
    Player::Tap("rowBody");
    ConstDefine::IsDebug = false;
    Player::Tap("gameMasterBtn");
}

GALLERY_PAGE(MailDialog_Letter) {
    if (Game::mailMgr->GetAllMails().empty()) throw Failure("the player has no mail");
    // A reference to the stored letter, not a copy, so the change reaches the dialog opened after
    // it.
    MailItemVo& welcome = *Game::mailMgr->GetAllMails().front();
    welcome.hasRewardToCollect = false;
    UIPage::ShowPage("MailDialog");
}

GALLERY_PAGE(MailDialog_Update) {
    if (Game::mailMgr->GetAllMails().empty()) throw Failure("the player has no mail");
    MailItemVo& welcome = *Game::mailMgr->GetAllMails().front();
    welcome.type = MailType::VersionUpdate;
    welcome.canCollectReward = false;
    UIPage::ShowPage("MailDialog");
}

GALLERY_PAGE(MailDialog) {
    const RewardList rewards{
        {PropType::Diamond, 120.0}, {PropType::SCardShard, 5.0}, {PropType::Rum2Hour, 2.0}};
    // The title and body are given as localization keys, not as finished text. The letter is added
    // before the dialog opens, so that it has a row to tap.
    Game::mailMgr->AddLocalMail("function_friends", "FriendsPage_tip", rewards, 90'000);
    UIPage::ShowPage("MailDialog");
    Player::Tap("mailRow#2");
}
