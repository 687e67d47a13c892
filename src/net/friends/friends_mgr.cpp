/*
 * Keeps local copies of the server's friend lists, pays invitation rewards and carries out the
 * player's friend actions. Init loads the whole state once the unlock stage is reached and then
 * lets server events trigger reloads, which replace lists and emit events. An action passes its
 * callback through ForCaller and BehindOverlay; when the server agrees, the lists are edited in
 * place, so screens can follow without a reload. Gift state lives in three id lists that are
 * compared against the friends.
 */
#include "net/friends/friends_mgr.h"

#include <climits>

#include "base/clock.h"

#include "net/client/server_api.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/reward_data.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/tip_mgr.h"

namespace {

using Players = FriendsMgr::Players;

/// Those online now come first, then the most recently seen.
Players SortedByPresence(Players players) {
    std::ranges::stable_sort(players, std::greater(), &PlayerProfileVo::onlineTime);
    return players;
}

bool HasPlayer(const Players& players, int64_t playerId) {
    return std::ranges::count(players, playerId, &PlayerProfileVo::playerId) > 0;
}

// The result is empty when the player is not listed, which callers use to decide whether anything
// changed. The profile is moved out before erase, because erasing shifts later players into its
// place.
std::optional<PlayerProfileVo> TakePlayer(Players& players, int64_t playerId) {
    const auto place = std::ranges::find(players, playerId, &PlayerProfileVo::playerId);
    if (place == players.end()) return std::nullopt;
    PlayerProfileVo player = std::move(*place);
    players.erase(place);
    return player;
}

FriendsMgr::Ids IdsOf(const Players& players) {
    FriendsMgr::Ids ids;
    for (const PlayerProfileVo& player : players) ids.push_back(player.playerId);
    return ids;
}

/// The model hears every answer and keeps its lists true; only the caller's part dies with them.
FriendsMgr::Action ForCaller(Owner* owner, FriendsMgr::Action cb) {
    // The handle is checked when the answer arrives, not when the request leaves, so the callback
    // of a dead owner is skipped. An empty cb must be tested too: ReloadEverything passes one, and
    // calling an empty std::function throws.
    return [caller = Handle<Owner>(owner), cb] {
        if (caller && cb) cb();
    };
}

/// Shows the busy overlay until the returned handler, which goes on with `onSuccess`, is called.
FriendsMgr::Action BehindOverlay(FriendsMgr::Action onSuccess) {
    TipMgr::ShowLoading();
    return [onSuccess] {
        TipMgr::HideLoading();
        onSuccess();
    };
}

void PutInBag(const RewardData& reward) {
    Game::bagMgr->AddBagProp(reward.propType, reward.propNum, 0);
}

}  // namespace

void FriendsMgr::Init(FriendVo& vo) {
    // Stored before the stage check because OnStageChanged calls Init again with this pointer.
    // Below the unlock stage nothing is loaded and no server event is subscribed to.
    data = &vo;
    if (Game::user->Stage() < ConstDefine::UnlockFriends) {
        Game::user->On(User::Event::StageChange, this, &FriendsMgr::OnStageChanged);
        return;
    }
    ReloadEverything();
    ServerAPI& server = *Game::serverAPI;
    server.On(ServerAPI::Event::FriendRequestLoad, this, &FriendsMgr::ReloadRequests);
    server.On(ServerAPI::Event::FriendLoadFriendList, this, &FriendsMgr::ReloadFriends);
    server.On(ServerAPI::Event::FriendBlackLoad, this, &FriendsMgr::ReloadBlacklist);
    server.On(ServerAPI::Event::FriendLoad, this, &FriendsMgr::ReloadEverything);
    server.On(ServerAPI::Event::FriendCardReceivedLoad, this, &FriendsMgr::ReloadReceivedGifts);
}

void FriendsMgr::OnStageChanged() {
    if (Game::user->Stage() < ConstDefine::UnlockFriends) return;
    // Unsubscribing first keeps later stage changes from running Init again, which would load
    // everything anew and register the server handlers a second time.
    Game::user->Off(User::Event::StageChange, this, &FriendsMgr::OnStageChanged);
    Init(*data);
}

void FriendsMgr::LoadFriends(Owner* owner, Action cb) {
    Game::serverAPI->LoadFriendsInfo(this, [this, done = ForCaller(owner, cb)](FriendsInfo info) {
        friends = SortedByPresence(std::move(info.friends));
        applyFriends = SortedByPresence(std::move(info.requests));
        blackListFriends = std::move(info.black);
        receivedPlayerIds = std::move(info.receivedPlayerIds);
        sentPlayerIds = std::move(info.sentPlayerIds);
        collectedPlayerIds = std::move(info.collectedPlayerIds);
        // Friends, requests, blacklist and gift ids are in place before the first event, since a
        // listener may read more than the event names: the red point, for one, looks at friends
        // and gift ids on ApplyUpdated.
        Emit(Event::ApplyUpdated);
        Emit(Event::FriendsUpdated);
        Emit(Event::BlockUpdated);
        invitedFriends = std::move(info.invitedFriends);
        GrantInvitationRewards();
        shareLink = std::move(info.inviteLink);
        done();
    });
}

void FriendsMgr::ReloadFriends() {
    Game::serverAPI->LoadFriendList(this, [this](Players players) {
        friends = SortedByPresence(std::move(players));
        Emit(Event::FriendsUpdated);
    });
}

void FriendsMgr::ReloadRequests() {
    Game::serverAPI->LoadFriendRequest(this, [this](Players players) {
        applyFriends = SortedByPresence(std::move(players));
        Emit(Event::ApplyUpdated);
    });
}

void FriendsMgr::ReloadBlacklist() {
    Game::serverAPI->LoadFriendBlack(this, [this](Players players) {
        blackListFriends = SortedByPresence(std::move(players));
        Emit(Event::BlockUpdated);
    });
}

void FriendsMgr::ReloadReceivedGifts() {
    Game::serverAPI->LoadFriendCardReceived(this, [this](Ids ids) {
        receivedPlayerIds = std::move(ids);
        Emit(Event::FriendsUpdated);
    });
}

// Can run after every full load, as the flag and counters in data remember what was paid. With 2
// invitations paid and 5 on the list, positions 2, 3 and 4 come next, as far as the daily limit
// allows; position 2 is below kTopInvitations and earns both rewards, the others only
// InvateReward.
void FriendsMgr::GrantInvitationRewards() {
    // Adding to the bag may save, so each reward is marked as paid before it is.
    if (Game::user->InviteId() > 0 && !std::exchange(data->beInviteCollected, true))
        PutInBag(ConstDefine::InvateReward);
    // The list is the server's word, and a list shorter than before is taken as it stands; but no
    // list pays more in a day than the server can count in one, so the rest wait for the next.
    const int invited = static_cast<int>(std::min<size_t>(invitedFriends.size(), INT_MAX));
    data->inviteCollectedCount = std::min(data->inviteCollectedCount, invited);
    const int64_t today = Clock::UtcDayNumber(Tools::GetSystemTimeInSeconds());
    // exchange stores today in any case but hands back the old day, so the daily count restarts
    // only when the two differ and carries on across loads on the same day.
    if (std::exchange(data->inviteRewardDay, today) != today) data->invitesRewardedToday = 0;
    while (data->inviteCollectedCount < invited &&
           data->invitesRewardedToday < ConstDefine::InvitationsPerDay) {
        const int position = data->inviteCollectedCount++;
        ++data->invitesRewardedToday;
        if (position < kTopInvitations) PutInBag(ConstDefine::InvateRewardTop3);
        PutInBag(ConstDefine::InvateReward);
    }
}

bool FriendsMgr::IsMyFriend(int64_t playerId) const {
    return HasPlayer(friends, playerId);
}

bool FriendsMgr::IsBlocked(int64_t playerId) const {
    return HasPlayer(blackListFriends, playerId);
}

bool FriendsMgr::IsRewardSended(int64_t playerId) const {
    return std::ranges::count(sentPlayerIds, playerId) > 0;
}

bool FriendsMgr::IsRewardReceived(int64_t playerId) const {
    return std::ranges::count(receivedPlayerIds, playerId) > 0;
}

bool FriendsMgr::IsRewardCollectd(int64_t playerId) const {
    return std::ranges::count(collectedPlayerIds, playerId) > 0;
}

FriendsMgr::Ids FriendsMgr::GetAllCanSendIds() const {
    Ids ids = IdsOf(friends);
    std::erase_if(ids, [this](int64_t id) { return IsRewardSended(id); });
    return ids;
}

FriendsMgr::Ids FriendsMgr::GetAllCanCollectIds() const {
    // Starts from friends, so a gift from somebody who is no longer one is left out; what remains
    // has been received but not yet collected, in the order of the friend list.
    Ids ids = IdsOf(friends);
    std::erase_if(ids,
                  [this](int64_t id) { return !IsRewardReceived(id) || IsRewardCollectd(id); });
    // Clamped at zero before becoming a size_t: a negative remainder would turn into a huge number
    // and lift the limit. With 2 collections left and 5 gifts waiting, the first 2 ids are kept.
    const size_t leftToday = std::max(0, ConstDefine::MaxDailyCollectGiftCount - GetCollectCount());
    ids.resize(std::min(ids.size(), leftToday));
    return ids;
}

bool FriendsMgr::CanSendOrCollect() const {
    return !GetAllCanSendIds().empty() || !GetAllCanCollectIds().empty();
}

RewardData FriendsMgr::Gifts(size_t count) {
    const RewardData& gift = ConstDefine::friendSendGift;
    return {gift.propType, std::trunc(gift.propNum * static_cast<double>(count))};
}

void FriendsMgr::AddFriend(Owner* owner, int64_t playerId, Action cb) {
    const auto onSent = [this, playerId, done = ForCaller(owner, cb)] {
        Emit(Event::RequestSent, playerId);
        done();
    };
    Game::serverAPI->AddFriend(this, playerId, BehindOverlay(onSent));
}

void FriendsMgr::DelFriend(Owner* owner, int64_t playerId, Action cb) {
    const auto onRemoved = [this, playerId, done = ForCaller(owner, cb)] {
        TakePlayer(friends, playerId);
        Emit(Event::FriendsUpdated);
        done();
    };
    Game::serverAPI->DelFriend(this, playerId, BehindOverlay(onRemoved));
}

void FriendsMgr::AddToBlacklist(Owner* owner, const PlayerProfileVo& player, Action cb) {
    // The profile is captured by value, as the reference may not outlive the wait for the answer.
    // Both lists are checked because a reload can come first: the friend may be gone already, or
    // the blacklist may already hold the player.
    const auto onBlocked = [this, player, done = ForCaller(owner, cb)] {
        if (TakePlayer(friends, player.playerId)) Emit(Event::FriendsUpdated);
        if (!IsBlocked(player.playerId)) {
            blackListFriends.push_back(player);
            Emit(Event::BlockUpdated);
        }
        done();
    };
    Game::serverAPI->AddToBlacklist(this, player.playerId, BehindOverlay(onBlocked));
}

void FriendsMgr::RemoveFromBlacklist(Owner* owner, int64_t playerId, Action cb) {
    const auto onUnblocked = [this, playerId, done = ForCaller(owner, cb)] {
        if (TakePlayer(blackListFriends, playerId)) Emit(Event::BlockUpdated);
        done();
    };
    Game::serverAPI->RemoveFromeBlacklist(this, playerId, BehindOverlay(onUnblocked));
}

void FriendsMgr::AgreeFriend(Owner* owner, int64_t playerId, Action cb) {
    AnswerRequests(owner, true, {playerId}, cb);
}

void FriendsMgr::AgreeAll(Owner* owner, Action cb) {
    AnswerRequests(owner, true, IdsOf(applyFriends), cb);
}

void FriendsMgr::RejectFriend(Owner* owner, int64_t playerId, Action cb) {
    AnswerRequests(owner, false, {playerId}, cb);
}

void FriendsMgr::RejectAll(Owner* owner, Action cb) {
    AnswerRequests(owner, false, IdsOf(applyFriends), cb);
}

void FriendsMgr::AnswerRequests(Owner* owner, bool isAgreed, const Ids& ids, Action cb) {
    // With no ids the call ends here: no request, no overlay, and cb is not run.
    if (ids.empty()) return;
    const auto onAnswered = [this, isAgreed, ids, done = ForCaller(owner, cb)] {
        // cb runs while the requests are still in applyFriends; they are removed, and ApplyUpdated
        // emitted, only afterwards. Code in cb must not expect a shortened list.
        done();
        RemoveApplyPlayers(ids, isAgreed);
    };
    Game::serverAPI->HandFriendApplyFriend(this, isAgreed, ids, BehindOverlay(onAnswered));
}

// An id no longer in applyFriends is skipped. With room for one friend and two accepted, the first
// joins and the second is only taken off the requests. New friends go to the end, unsorted until
// the next reload.
void FriendsMgr::RemoveApplyPlayers(const Ids& ids, bool isAgreed) {
    const size_t friendsBefore = friends.size();
    for (int64_t id : ids) {
        std::optional<PlayerProfileVo> applicant = TakePlayer(applyFriends, id);
        // A reload of the friends may have overtaken the answer.
        if (applicant && isAgreed && std::ssize(friends) < ConstDefine::MaxFriendCount &&
            !IsMyFriend(id))
            friends.push_back(std::move(*applicant));
    }
    Emit(Event::ApplyUpdated);
    if (friends.size() > friendsBefore) Emit(Event::FriendsUpdated);
}

void FriendsMgr::SendAndCollectGift(Owner* owner, const Ids& sendIds, const Ids& collectIds,
                                    Action cb) {
    const auto onExchanged = [this, sendIds, collectIds, done = ForCaller(owner, cb)] {
        // Ids already present are passed over, since a reload may have brought them before this
        // answer; a duplicate in collectedPlayerIds would raise GetCollectCount and use up the
        // daily limit.
        for (int64_t id : sendIds)
            if (!IsRewardSended(id)) sentPlayerIds.push_back(id);
        for (int64_t id : collectIds)
            if (!IsRewardCollectd(id)) collectedPlayerIds.push_back(id);
        // The server counts these gifts as collected and never hands them over again.
        if (!collectIds.empty()) {
            PutInBag(Gifts(collectIds.size()));
            Game::user->Save();
        }
        done();
        Emit(Event::GiftUpdated);
    };
    Game::serverAPI->SendFriendGift(this, sendIds, collectIds, BehindOverlay(onExchanged));
}
