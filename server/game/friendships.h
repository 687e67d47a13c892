#pragma once

#include "net/proto/friend.pb.h"
#include "server/game/players.h"

namespace server {

/// Friends, requests, blacklists, invitations and the daily gifts.
class Friendships {
public:
    Friendships(World& world, Operations& operations, Players& players);

    /// Notes who brought the player in. Only the first inviter counts, and only once the player
    /// has played.
    void RecordInvitation(PlayerId player, PlayerId inviter);
    /// The game never clears its gift lists, so it is told to reload when the day has changed.
    void StartGiftDay(PlayerId player);

private:
    using Ids = std::vector<PlayerId>;

    /// Counts the invitation that brought the player, if it is due.
    void CountInvitationOf(PlayerId invitee);
    /// Counts the inviter's invitations whose newcomers have played, as far as the day allows,
    /// at the end of their list, in the order that they played.
    void CountInvitations(PlayerId inviter);

    Ids FriendsOf(PlayerId player);
    Ids RequestsTo(PlayerId player);
    Ids BlockedBy(PlayerId player);
    Ids GiftsTo(PlayerId player);
    bool AreFriends(PlayerId player, PlayerId other);
    bool Blocks(PlayerId player, PlayerId other);
    bool HasRoom(PlayerId player);
    void Befriend(PlayerId player, PlayerId other);
    void Unfriend(PlayerId player, PlayerId other);
    bool DropRequest(PlayerId receiver, PlayerId sender);
    void SendGift(PlayerId sender, PlayerId receiver);
    template <class Down>
    Down Listing(const Ids& ids);

    message::FriendLoad::Down Load(PlayerId caller, const message::FriendLoad::Up& up);
    message::FriendLoadFriendList::Down LoadFriends(PlayerId caller,
                                                    const message::FriendLoadFriendList::Up& up);
    message::FriendRequestLoad::Down LoadRequests(PlayerId caller,
                                                  const message::FriendRequestLoad::Up& up);
    message::FriendBlackLoad::Down LoadBlacklist(PlayerId caller,
                                                 const message::FriendBlackLoad::Up& up);
    message::FriendCardReceivedLoad::Down LoadGifts(PlayerId caller,
                                                    const message::FriendCardReceivedLoad::Up& up);
    message::FriendRecommendList::Down Recommend(PlayerId caller,
                                                 const message::FriendRecommendList::Up& up);
    message::FriendSearch::Down Search(PlayerId caller, const message::FriendSearch::Up& up);
    void SendRequest(PlayerId caller, const message::FriendSendAddRequest::Up& up);
    void AnswerRequests(PlayerId caller, const message::FriendAcceptOrDecline::Up& up);
    void Remove(PlayerId caller, const message::FriendDel::Up& up);
    void Block(PlayerId caller, const message::FriendAddToBlack::Up& up);
    void Unblock(PlayerId caller, const message::FriendUnlockBlack::Up& up);
    void SendAndCollect(PlayerId caller, const message::FriendSendAndCollect::Up& up);

    World& world;
    Database& db;
    Players& players;
};

}  // namespace server
