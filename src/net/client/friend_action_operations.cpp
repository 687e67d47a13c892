// What a player can do about another: ask, answer, remove, block, and exchange gifts.

#include "net/client/operation.h"
#include "net/proto/friend.pb.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/user.h"

namespace {

// Serves the operations whose request is one target player id: `Op` picks the message, and the
// rest is the same for all of them.
template <class Op>
void ActOn(ServerAPI& api, Owner* owner, int64_t playerId, ServerAPI::Action cb) {
    Operation<Op> operation;
    operation.up.set_targetplayerid(playerId);
    operation.Send(api, owner, cb);
}

// A negative id or the player's own is not sent. The callback then runs at once, before this
// function returns, and cannot be told apart from a finished action. An id of 0 passes the test
// and is sent.
template <class Op>
void ActOnRealPlayer(ServerAPI& api, Owner* owner, int64_t playerId, ServerAPI::Action cb) {
    if (playerId < 0 || playerId == Game::user->Uid()) return CallIfSet(cb);
    ActOn<Op>(api, owner, playerId, cb);
}

}  // namespace

void ServerAPI::AddFriend(Owner* owner, int64_t playerId, Action cb) {
    ActOnRealPlayer<message::FriendSendAddRequest>(*this, owner, playerId, cb);
}

void ServerAPI::AddToBlacklist(Owner* owner, int64_t playerId, Action cb) {
    ActOnRealPlayer<message::FriendAddToBlack>(*this, owner, playerId, cb);
}

void ServerAPI::RemoveFromeBlacklist(Owner* owner, int64_t playerId, Action cb) {
    ActOnRealPlayer<message::FriendUnlockBlack>(*this, owner, playerId, cb);
}

// Uses ActOn directly, so the id is sent as given, without the test that the three actions above
// make.
void ServerAPI::DelFriend(Owner* owner, int64_t playerId, Action cb) {
    ActOn<message::FriendDel>(*this, owner, playerId, cb);
}

// One answer holds for all the ids in the call, so accepting some requests and declining others
// takes two calls.
void ServerAPI::HandFriendApplyFriend(Owner* owner, bool isAgree, const Ids& ids, Action cb) {
    Operation<message::FriendAcceptOrDecline> answer;
    answer.up.set_accept(isAgree);
    answer.up.mutable_targetplayerid()->Add(ids.begin(), ids.end());
    answer.Send(*this, owner, cb);
}

// Sending and collecting travel in one request with separate lists. An empty list adds nothing to
// its field: to collect from three friends and send to none, pass no `sendIds` and three
// `collectIds`.
void ServerAPI::SendFriendGift(Owner* owner, const Ids& sendIds, const Ids& collectIds, Action cb) {
    Operation<message::FriendSendAndCollect> gifts;
    gifts.up.mutable_sendids()->Add(sendIds.begin(), sendIds.end());
    gifts.up.mutable_collectids()->Add(collectIds.begin(), collectIds.end());
    gifts.Send(*this, owner, cb);
}

void ServerAPI::LoadFriendCardReceived(Owner* owner, Callback<Ids> cb) {
    const auto onReply = [cb](message::FriendCardReceivedLoad::Down& down) {
        CallIfSet(cb,
                  Ids(down.receivedfriendplayerid().begin(), down.receivedfriendplayerid().end()));
    };
    Operation<message::FriendCardReceivedLoad>()
        .AtMost(message::FriendCardReceivedLoad::Down::kReceivedFriendPlayerIdFieldNumber,
                ConstDefine::MaxGiftIdCount)
        .Send(*this, owner, Patience::Unlimited, onReply);
}
