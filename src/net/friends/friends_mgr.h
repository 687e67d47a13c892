#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "modes/arena/player_profile_vo.h"
#include "net/friends/friend_vo.h"
#include "shell/model_base.h"

struct RewardData;

/// The player's friends, requests, blacklist, invitations and today's gifts, as last heard from
/// the server. Each action waits behind the busy overlay; only when the server agrees do the lists
/// change and `cb`, which dies with `owner`, run.
class FriendsMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey FriendsUpdated = "FriendsUpdated";  ///< Also when a gift arrives.
        static constexpr EventKey ApplyUpdated = "ApplyUpdated";
        static constexpr EventKey BlockUpdated = "BlockUpdated";
        static constexpr EventKey GiftUpdated = "GiftUpdated";  ///< Gifts were sent or collected.
        /// A friend request went out, with the player's id.
        static constexpr EventKey RequestSent = "RequestSent";
    };

    using Action = std::function<void()>;
    using Players = std::vector<PlayerProfileVo>;
    using Ids = std::vector<int64_t>;

    /// The stage from which a player may add friends.
    static constexpr int UnlockStage = 6;
    /// How many of the first invited players earn the extra reward.
    static constexpr int kTopInvitations = 3;

    void Init(FriendVo& vo);
    /// Reloads everything and pays the invitation rewards that are due.
    void LoadFriends(Owner* owner, Action cb);

    const Players& GetFriends() const { return friends; }
    const Players& GetBlackListFriens() const { return blackListFriends; }
    const Players& GetApplyFriends() const { return applyFriends; }
    const Players& GetInviteList() const { return invitedFriends; }
    const std::string& ShareLink() const { return shareLink; }
    bool IsMyFriend(int64_t playerId) const;
    bool IsBlocked(int64_t playerId) const;

    bool IsRewardSended(int64_t playerId) const;
    bool IsRewardReceived(int64_t playerId) const;
    bool IsRewardCollectd(int64_t playerId) const;
    int GetCollectCount() const { return static_cast<int>(collectedPlayerIds.size()); }
    Ids GetAllCanSendIds() const;
    /// The friends whose gift waits, as far as today's limit allows.
    Ids GetAllCanCollectIds() const;
    bool CanSendOrCollect() const;
    /// What so many friends' gifts come to.
    static RewardData Gifts(size_t count);

    void AddFriend(Owner* owner, int64_t playerId, Action cb);
    void DelFriend(Owner* owner, int64_t playerId, Action cb);
    void AddToBlacklist(Owner* owner, const PlayerProfileVo& player, Action cb);
    void RemoveFromBlacklist(Owner* owner, int64_t playerId, Action cb);
    void AgreeFriend(Owner* owner, int64_t playerId, Action cb);
    void AgreeAll(Owner* owner, Action cb);
    void RejectFriend(Owner* owner, int64_t playerId, Action cb);
    void RejectAll(Owner* owner, Action cb);
    /// What is collected goes into the bag.
    void SendAndCollectGift(Owner* owner, const Ids& sendIds, const Ids& collectIds, Action cb);

    /// Takes answered requests off the list, and makes friends of the accepted while there is room.
    void RemoveApplyPlayers(const Ids& ids, bool isAgreed);

private:
    void OnStageChanged();
    void ReloadEverything() { LoadFriends(this, {}); }
    void ReloadFriends();
    void ReloadRequests();
    void ReloadBlacklist();
    void ReloadReceivedGifts();
    void AnswerRequests(Owner* owner, bool isAgreed, const Ids& ids, Action cb);
    void GrantInvitationRewards();

    FriendVo* data = nullptr;
    Players friends;
    Players blackListFriends;
    Players applyFriends;
    Players invitedFriends;
    Ids receivedPlayerIds;
    Ids sentPlayerIds;
    Ids collectedPlayerIds;
    std::string shareLink;
};
