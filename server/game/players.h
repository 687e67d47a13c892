#pragma once

#include "net/proto/player.pb.h"
#include "server/game/operations.h"

namespace server {

/// What the server can ask a game to load again.
namespace Reload {
constexpr const char* kAllAboutFriends = "FriendLoad";
constexpr const char* kFriends = "FriendLoadFriendList";
constexpr const char* kRequests = "FriendRequestLoad";
constexpr const char* kGifts = "FriendCardReceivedLoad";
constexpr const char* kMail = "MailLoad";
}  // namespace Reload

using Profiles = google::protobuf::RepeatedPtrField<message::MsgPlayerProfile>;

/// The accounts, with each one's save, public profile and queue of events.
class Players {
public:
    /// Which of a player's teams a profile carries. The numbers are those of "ProfileGet".
    enum class Team { Defence = 0, Battle = 1 };

    /// Ids have nine digits, which is how the game's search tells them from names, and stay below
    /// the ones that its robots show.
    static constexpr PlayerId kFirstId = 100'000'001;
    static constexpr PlayerId kFirstResidentId = 120'000'001;

    Players(World& world, Operations& operations);

    std::optional<PlayerId> Find(const std::string& identifier);
    PlayerId Create(const std::string& identifier, const std::string& channel);
    bool Exists(PlayerId player);
    void RequireExists(PlayerId player);
    bool IsBanned(PlayerId player);
    void MarkActive(PlayerId player);
    /// The profile as others get it: the game fights whichever team is in `defenceCards`.
    message::MsgPlayerProfile Profile(PlayerId player, std::optional<Team> team = Team::Battle);
    Profiles ProfilesOf(const std::vector<PlayerId>& ids, Team team = Team::Battle);
    /// The profiles as a list shows them: without a team, which the game asks for with the one
    /// profile that it shows in full. A list of a hundred 64 KiB teams was megabytes long.
    Profiles RowsOf(const std::vector<PlayerId>& ids);

    /// Called after each request that may have told the player's stage.
    std::function<void(PlayerId)> onStageTold;

    /// Queues an event for the player's next answer, unless it is queued already.
    void Notify(PlayerId player, const char* event);
    message::Tick::Down TakeEvents(PlayerId player);

private:
    void Tick(PlayerId, const message::Tick::Up&) {}
    message::DataGet::Down DataGet(PlayerId caller, const message::DataGet::Up& up);
    void DataSet(PlayerId caller, const message::DataSet::Up& up);
    void ProfileSet(PlayerId caller, const message::ProfileSet::Up& up);
    message::ProfileGet::Down ProfileGet(PlayerId caller, const message::ProfileGet::Up& up);

    World& world;
    Database& db;
};

}  // namespace server
