// The lists of the friends feature, and finding other players.

#include "base/numbers.h"
#include "base/strings.h"
#include "net/client/operation.h"
#include "net/client/profile_messages.h"
#include "net/proto/friend.pb.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/user.h"

namespace {

// Only a search text of exactly this length is tried as an id.
constexpr int kPlayerIdDigits = 9;
// The profile lists in these operations are read for this team, while the arena reads its
// opponents for the PvP one.
constexpr PlayerTeamType kFriendTeam = PlayerTeamType::Normal;

/// A recommendation or search may list the player too, who is left out.
constexpr int kPlayersFound = ConstDefine::FriendsFoundShown + 1;

// Works for replies that name their players field `list`, since both the limit and the reading
// rely on that name. `most` is the limit for that field, and no failure callback is passed on.
template <class Op>
void LoadPlayers(ServerAPI& api, Owner* owner, int most, ServerAPI::OnPlayers cb) {
    Operation<Op>()
        .AtMost(Op::Down::kListFieldNumber, most)
        .Send(api, owner, Patience::Unlimited, [cb](typename Op::Down& down) {
            CallIfSet(cb, ReadProfiles(down.list(), kFriendTeam));
        });
}

}  // namespace

// One reply fills the whole structure: four lists become full profiles and three stay bare ids.
// Each of the seven has its own limit below, and the three id lists share the same constant.
void ServerAPI::LoadFriendsInfo(Owner* owner, Callback<FriendsInfo> cb) {
    const auto onReply = [cb](message::FriendLoad::Down& down) {
        const auto idsOf = [](const auto& ids) { return Ids(ids.begin(), ids.end()); };
        CallIfSet(cb,
                  FriendsInfo{.friends = ReadProfiles(down.friends(), kFriendTeam),
                              .requests = ReadProfiles(down.requests(), kFriendTeam),
                              .black = ReadProfiles(down.black(), kFriendTeam),
                              .invitedFriends = ReadProfiles(down.invitedfriends(), kFriendTeam),
                              .receivedPlayerIds = idsOf(down.receivedplayerids()),
                              .sentPlayerIds = idsOf(down.sentplayerids()),
                              .collectedPlayerIds = idsOf(down.collectedplayerids()),
                              .inviteLink = down.invitelink()});
    };
    using Down = message::FriendLoad::Down;
    Operation<message::FriendLoad>()
        .AtMost(Down::kFriendsFieldNumber, ConstDefine::MaxFriendCount)
        .AtMost(Down::kRequestsFieldNumber, ConstDefine::MaxFriendRequestCount)
        .AtMost(Down::kBlackFieldNumber, ConstDefine::MaxBlackListFriendCount)
        .AtMost(Down::kInvitedFriendsFieldNumber, ConstDefine::MaxInvitedFriendCount)
        .AtMost(Down::kReceivedPlayerIdsFieldNumber, ConstDefine::MaxGiftIdCount)
        .AtMost(Down::kSentPlayerIdsFieldNumber, ConstDefine::MaxGiftIdCount)
        .AtMost(Down::kCollectedPlayerIdsFieldNumber, ConstDefine::MaxGiftIdCount)
        .Send(*this, owner, Patience::Unlimited, onReply);
}

void ServerAPI::LoadFriendList(Owner* owner, OnPlayers cb) {
    LoadPlayers<message::FriendLoadFriendList>(*this, owner, ConstDefine::MaxFriendCount, cb);
}

void ServerAPI::LoadFriendRequest(Owner* owner, OnPlayers cb) {
    LoadPlayers<message::FriendRequestLoad>(*this, owner, ConstDefine::MaxFriendRequestCount, cb);
}

void ServerAPI::LoadFriendBlack(Owner* owner, OnPlayers cb) {
    LoadPlayers<message::FriendBlackLoad>(*this, owner, ConstDefine::MaxBlackListFriendCount, cb);
}

// Chooses between three requests: an empty text asks for recommendations, a text that reads as a
// player id searches by id, and anything else searches by name. One reply handler serves them all.
void ServerAPI::LoadFriendRecommendList(Owner* owner, const std::string& nameOrId, OnPlayers cb,
                                        Action failCb) {
    // The parameter is `auto&` because recommendations and search results are different message
    // types that both have a `list`.
    const auto onReply = [cb](auto& down) {
        std::vector<PlayerProfileVo> players = ReadProfiles(down.list(), kFriendTeam);
        // If the player was not in the reply, nothing is removed, so the callback can get as many
        // as `kPlayersFound` profiles, one more than `FriendsFoundShown`.
        std::erase_if(players,
                      [](const auto& player) { return player.playerId == Game::user->Uid(); });
        CallIfSet(cb, std::move(players));
    };
    if (nameOrId.empty()) {
        Operation<message::FriendRecommendList>()
            .AtMost(message::FriendRecommendList::Down::kListFieldNumber, kPlayersFound)
            .Send(*this, owner, Patience::UntilTimeOut, onReply, OnAnyFailure(failCb));
        return;
    }

    // "123456789" becomes an id, while "12345678" is too short and stays a name. "Moonlight" has
    // nine characters but does not parse as a number, so it is searched as a name too.
    const std::optional<int64_t> id =
        Utf16Length(nameOrId) == kPlayerIdDigits ? ParseLong(nameOrId) : std::nullopt;
    // The player's own id is answered here with an empty list and no request. A name search passes
    // this test, because an empty optional is never equal to a value.
    if (id == Game::user->Uid()) return CallIfSet(cb, std::vector<PlayerProfileVo>());
    Operation<message::FriendSearch> search;
    search.AtMost(message::FriendSearch::Down::kListFieldNumber, kPlayersFound);
    // Exactly one of the two fields is set, so a search by id carries no name and a search by name
    // no id.
    if (id)
        search.up.set_targetplayerid(*id);
    else
        search.up.set_name(nameOrId);
    search.Send(*this, owner, Patience::UntilTimeOut, onReply, OnAnyFailure(failCb));
}
