/*
 * Keeps friendships, requests, blocks, daily gifts and rewarded invitations in database tables and
 * answers the game's operations on them. A friendship is two rows, one for each direction, while a
 * request or a block is one row. Changes that another player should see are announced through
 * `players.Notify`, mostly only when a row really changed. Some operations write first and refuse
 * afterwards, so they rely on a refusal undoing their writes, as `Database::Atomically` does. An
 * invitation moves from pending to due to counted, driven by the newcomer's stage reports and by
 * the inviter loading the friend list.
 */
#include "server/game/friendships.h"

#include <fmt/format.h>

#include "server/game/residents.h"
#include "shell/const_define.h"

namespace server {
namespace {

using namespace message;

constexpr size_t kRecommendations = ConstDefine::FriendsFoundShown;
/// Recommendations are drawn from this many of the players seen last.
constexpr int kRecommendationPool = 100;
/// The game leaves the player out of what a search finds, and shows the rest of a page.
constexpr int kMaxSearchResults = ConstDefine::FriendsFoundShown + 1;
// Applies to the requests waiting for one receiver, whoever sent them.
constexpr size_t kMaxPendingRequests = ConstDefine::MaxFriendRequestCount;
/// An invitation counts once the newcomer has reached this island, so that accounts made only to
/// be invited earn nothing.
constexpr int kStageOfAPlayer = 3;
/// What one inviter can earn in a day; the invitations beyond count on the days after.
constexpr int64_t kInvitationsPerDay = ConstDefine::InvitationsPerDay;

}  // namespace

Friendships::Friendships(World& world, Operations& operations, Players& players)
    : world(world), db(world.db), players(players) {
    operations.Add(this, &Friendships::Load);
    operations.Add(this, &Friendships::LoadFriends);
    operations.Add(this, &Friendships::LoadRequests);
    operations.Add(this, &Friendships::LoadBlacklist);
    operations.Add(this, &Friendships::LoadGifts);
    operations.Add(this, &Friendships::Recommend);
    operations.Add(this, &Friendships::Search);
    operations.Add(this, &Friendships::SendRequest);
    operations.Add(this, &Friendships::AnswerRequests);
    operations.Add(this, &Friendships::Remove);
    operations.Add(this, &Friendships::Block);
    operations.Add(this, &Friendships::Unblock);
    operations.Add(this, &Friendships::SendAndCollect);
    // The callback holds `this`, so this object must outlive any call that `players` makes to it.
    players.onStageTold = [this](PlayerId player) { CountInvitationOf(player); };
}

// An invitation by oneself or by an unknown player is dropped without an error. Nothing is earned
// yet: the row waits until the newcomer's stage is told.
void Friendships::RecordInvitation(PlayerId player, PlayerId inviter) {
    if (inviter == player || !players.Exists(inviter)) return;
    db.Run("INSERT OR IGNORE INTO pending_invitations VALUES (?, ?)", player, inviter);
}

void Friendships::CountInvitationOf(PlayerId invitee) {
    const std::optional<PlayerId> inviter =
        db.Number("SELECT inviter FROM pending_invitations WHERE invitee = ?", invitee);
    if (inviter) CountInvitations(*inviter);
}

// Moves newcomers who have played enough into the due queue, then counts as many of the queue as
// today has room for. Were the daily limit 5 with 3 counted today and 4 due, room would be 2: the
// two first in line are counted, the day's counter becomes 5 and the other two wait.
void Friendships::CountInvitations(PlayerId inviter) {
    // Each stage that a newcomer tells comes here, so those who have played enough queue up in
    // the order that they did, and are paid in that order as the days have room for them.
    const Ids played = db.Numbers(
        "SELECT invitee FROM pending_invitations JOIN players ON id = invitee"
        " WHERE inviter = ? AND stage >= ? ORDER BY invitee",
        inviter, kStageOfAPlayer);
    for (PlayerId invitee : played) {
        // Leaving the pending table keeps the next stage report from queueing the same newcomer
        // again.
        db.Run("DELETE FROM pending_invitations WHERE invitee = ?", invitee);
        db.Run("INSERT OR IGNORE INTO due_invitations (invitee, inviter) VALUES (?, ?)", invitee,
               inviter);
    }

    // Only today's counters are kept; an inviter without a row has had nothing counted today.
    db.Run("DELETE FROM invitation_days WHERE day < ?", world.Today());
    const int64_t room =
        kInvitationsPerDay -
        db.Number("SELECT counted FROM invitation_days WHERE inviter = ? AND day = ?", inviter,
                  world.Today())
            .value_or(0);
    // This must come before the query below, because SQLite takes a negative LIMIT for no limit at
    // all.
    if (room <= 0) return;
    const Ids paid = db.Numbers(
        "SELECT invitee FROM due_invitations WHERE inviter = ? ORDER BY position LIMIT ?", inviter,
        room);
    if (paid.empty()) return;
    for (PlayerId invitee : paid) {
        db.Run("DELETE FROM due_invitations WHERE invitee = ?", invitee);
        db.Run("INSERT OR IGNORE INTO invitations (invitee, inviter) VALUES (?, ?)", invitee,
               inviter);
    }
    // The first payment of the day inserts the counter and later ones add to it, so payments
    // spread over several calls share one limit.
    db.Run(
        "INSERT INTO invitation_days VALUES (?1, ?2, ?3)"
        " ON CONFLICT DO UPDATE SET counted = counted + ?3",
        inviter, world.Today(), std::ssize(paid));
    players.Notify(inviter, Reload::kAllAboutFriends);
}

// The update doubles as the once-a-day gate. It changes a row only if `gift_day` is not today, so
// a second call on the same day changes none and returns. The first call also clears old gifts,
// those of all players, and has the player's resident friends send theirs.
void Friendships::StartGiftDay(PlayerId player) {
    if (!db.Run("UPDATE players SET gift_day = ?1 WHERE id = ?2 AND gift_day != ?1", world.Today(),
                player))
        return;
    db.Run("DELETE FROM gifts WHERE day < ?", world.Today());
    players.Notify(player, Reload::kAllAboutFriends);
    for (PlayerId other : FriendsOf(player))
        if (Residents::Is(other)) SendGift(other, player);
}

Friendships::Ids Friendships::FriendsOf(PlayerId player) {
    return db.Numbers("SELECT other FROM friends WHERE player = ? ORDER BY rowid", player);
}

Friendships::Ids Friendships::RequestsTo(PlayerId player) {
    return db.Numbers("SELECT sender FROM requests WHERE player = ? ORDER BY rowid", player);
}

Friendships::Ids Friendships::BlockedBy(PlayerId player) {
    return db.Numbers("SELECT other FROM blocks WHERE player = ? ORDER BY rowid", player);
}

// Includes gifts already collected, but none from earlier days even if their rows still exist.
Friendships::Ids Friendships::GiftsTo(PlayerId player) {
    return db.Numbers("SELECT sender FROM gifts WHERE day = ? AND receiver = ?", world.Today(),
                      player);
}

bool Friendships::AreFriends(PlayerId player, PlayerId other) {
    return db.Exists("SELECT 1 FROM friends WHERE player = ? AND other = ?", player, other);
}

bool Friendships::Blocks(PlayerId player, PlayerId other) {
    return db.Exists("SELECT 1 FROM blocks WHERE player = ? AND other = ?", player, other);
}

// Looks at one side only, so a friendship between two players needs a call for each.
bool Friendships::HasRoom(PlayerId player) {
    return std::ssize(FriendsOf(player)) < ConstDefine::MaxFriendCount;
}

// Checks neither room nor blocks; that is left to the callers. Writing both directions lets
// `FriendsOf` look at the `player` column alone.
void Friendships::Befriend(PlayerId player, PlayerId other) {
    db.Run("INSERT OR IGNORE INTO friends VALUES (?1, ?2), (?2, ?1)", player, other);
    players.Notify(player, Reload::kFriends);
    players.Notify(other, Reload::kFriends);
    // The two may have asked each other at the same time.
    if (DropRequest(other, player)) players.Notify(other, Reload::kRequests);
}

// Removes both directions. The other side is told only if there was a friendship, so this may be
// called for strangers too.
void Friendships::Unfriend(PlayerId player, PlayerId other) {
    if (db.Run("DELETE FROM friends WHERE (player, other) IN (VALUES (?1, ?2), (?2, ?1))", player,
               other))
        players.Notify(other, Reload::kFriends);
}

// The receiver comes first, unlike in `SendGift`. The answer tells whether there was a request,
// which `AnswerRequests` uses as proof that the sender asked.
bool Friendships::DropRequest(PlayerId receiver, PlayerId sender) {
    return db.Run("DELETE FROM requests WHERE player = ? AND sender = ?", receiver, sender) > 0;
}

// Does not check for friendship. A gift that the table already holds is ignored, and then the
// receiver is not told again.
void Friendships::SendGift(PlayerId sender, PlayerId receiver) {
    if (db.Run("INSERT OR IGNORE INTO gifts (day, receiver, sender) VALUES (?, ?, ?)",
               world.Today(), receiver, sender))
        players.Notify(receiver, Reload::kGifts);
}

// `Down` cannot be deduced from the arguments, so callers name it; it must be a message whose
// `list` field takes what `RowsOf` returns.
template <class Down>
Down Friendships::Listing(const Ids& ids) {
    Down down;
    *down.mutable_list() = players.RowsOf(ids);
    return down;
}

FriendLoad::Down Friendships::Load(PlayerId caller, const FriendLoad::Up&) {
    // Those that waited for a day with room count now.
    CountInvitations(caller);
    FriendLoad::Down down;
    *down.mutable_friends() = players.RowsOf(FriendsOf(caller));
    *down.mutable_requests() = players.RowsOf(RequestsTo(caller));
    *down.mutable_black() = players.RowsOf(BlockedBy(caller));
    // The game pays for invitations by their position, so this list only ever grows at its end.
    *down.mutable_invitedfriends() = players.RowsOf(
        db.Numbers("SELECT invitee FROM invitations WHERE inviter = ? ORDER BY position LIMIT ?",
                   caller, ConstDefine::MaxInvitedFriendCount));
    // The link's pattern is checked only when this runs, and fmt throws if it is malformed.
    down.set_invitelink(fmt::format(fmt::runtime(ConstDefine::shareUrl), caller));

    // One query covers both directions. For a gift from player 7 to player 9, caller 7 gets 9
    // among the sent ids, and caller 9 gets 7 among the received ones, and among the collected
    // ones as well once it is collected.
    Rows gift = db.Query(
        "SELECT sender, receiver, collected FROM gifts"
        " WHERE day = ? AND ? IN (sender, receiver)",
        world.Today(), caller);
    while (gift.Next()) {
        if (gift.Long(0) == caller) {
            down.add_sentplayerids(gift.Long(1));
            continue;
        }
        down.add_receivedplayerids(gift.Long(0));
        if (gift.Int(2)) down.add_collectedplayerids(gift.Long(0));
    }
    // Turns the day number into the time at which that day began: day 20000 times 86400 seconds is
    // 1728000000.
    down.set_lastresettime(world.Today() * Clock::kDay);
    return down;
}

FriendLoadFriendList::Down Friendships::LoadFriends(PlayerId caller,
                                                    const FriendLoadFriendList::Up&) {
    return Listing<FriendLoadFriendList::Down>(FriendsOf(caller));
}

FriendRequestLoad::Down Friendships::LoadRequests(PlayerId caller, const FriendRequestLoad::Up&) {
    return Listing<FriendRequestLoad::Down>(RequestsTo(caller));
}

FriendBlackLoad::Down Friendships::LoadBlacklist(PlayerId caller, const FriendBlackLoad::Up&) {
    return Listing<FriendBlackLoad::Down>(BlockedBy(caller));
}

FriendCardReceivedLoad::Down Friendships::LoadGifts(PlayerId caller,
                                                    const FriendCardReceivedLoad::Up&) {
    FriendCardReceivedLoad::Down down;
    for (PlayerId sender : GiftsTo(caller)) down.add_receivedfriendplayerid(sender);
    return down;
}

// Leaves out those whom the caller has blocked, but not those who have blocked the caller; a
// request to one of these ends quietly in `SendRequest`.
FriendRecommendList::Down Friendships::Recommend(PlayerId caller, const FriendRecommendList::Up&) {
    const Ids strangers = db.Numbers(
        "SELECT id FROM players WHERE id != ?1 AND NOT banned"
        " AND id NOT IN (SELECT other FROM friends WHERE player = ?1)"
        " AND id NOT IN (SELECT other FROM blocks WHERE player = ?1)"
        " ORDER BY last_active DESC, id LIMIT ?2",
        caller, kRecommendationPool);
    return Listing<FriendRecommendList::Down>(world.Draw(strangers, kRecommendations));
}

// An id takes precedence over a name, and with neither the list is empty. The name may match
// anywhere, and characters such as % have no special meaning. Shorter names come first, so a
// search for "ann" puts "Ann" before "Joanna".
FriendSearch::Down Friendships::Search(PlayerId, const FriendSearch::Up& up) {
    Ids found;
    if (up.targetplayerid() != 0)
        found = db.Numbers("SELECT id FROM players WHERE id = ?", up.targetplayerid());
    else if (!up.name().empty())
        found = db.Numbers(
            "SELECT id FROM players WHERE instr(lower(name), lower(?))"
            " ORDER BY length(name), id LIMIT ?",
            up.name(), kMaxSearchResults);
    return Listing<FriendSearch::Down>(found);
}

void Friendships::SendRequest(PlayerId caller, const FriendSendAddRequest::Up& up) {
    constexpr ServerCode kFail = ServerCode::OPERATE_FAIL;
    const PlayerId target = up.targetplayerid();
    players.RequireExists(target);
    Require(target != caller, kFail, "You cannot befriend yourself.");
    Require(!AreFriends(caller, target), kFail, "You are friends already.");
    Require(!Blocks(caller, target), kFail, "Unblock this player first.");
    // Nobody learns that they have been blocked.
    if (Blocks(target, caller)) return;

    // Residents accept at once and send a gift. Only the caller's list is held to the limit here.
    if (Residents::Is(target)) {
        Require(HasRoom(caller), kFail, "Your friend list is full.");
        Befriend(caller, target);
        SendGift(target, caller);
    } else if (db.Run("INSERT OR IGNORE INTO requests VALUES (?, ?)", target, caller)) {
        // The new request is already in the count, hence `<=`: with a limit of 50, the 51st is
        // refused. Repeating a request that still waits inserts nothing and skips both the check
        // and the notice.
        Require(RequestsTo(target).size() <= kMaxPendingRequests, kFail,
                "This player has too many requests waiting.");
        players.Notify(target, Reload::kRequests);
    }
}

// Each request is dropped first, whether it is accepted, declined or finds no room, and an id that
// never asked is skipped. Room is checked anew for every sender: with one place left and two
// accepted, the first becomes a friend and the second request is just gone.
void Friendships::AnswerRequests(PlayerId caller, const FriendAcceptOrDecline::Up& up) {
    RequireAtMost(up.targetplayerid(), kMaxIdsPerRequest);
    for (PlayerId sender : up.targetplayerid())
        if (DropRequest(caller, sender) && up.accept() && HasRoom(caller) && HasRoom(sender))
            Befriend(caller, sender);
    // The game lists everyone it accepted as a friend, whether or not that worked out.
    if (up.accept()) players.Notify(caller, Reload::kFriends);
}

void Friendships::Remove(PlayerId caller, const FriendDel::Up& up) {
    Unfriend(caller, up.targetplayerid());
}

void Friendships::Block(PlayerId caller, const FriendAddToBlack::Up& up) {
    const PlayerId target = up.targetplayerid();
    players.RequireExists(target);
    Require(target != caller, ServerCode::OPERATE_FAIL, "You cannot block yourself.");
    db.Run("INSERT OR IGNORE INTO blocks VALUES (?, ?)", caller, target);
    // Counted after the insert, so blocking someone already blocked still passes with a full list.
    Require(std::ssize(BlockedBy(caller)) <= ConstDefine::MaxBlackListFriendCount,
            ServerCode::OPERATE_FAIL, "Your blacklist is full.");
    // A block ends the friendship and the requests in both directions. `Unblock` brings none of
    // these back.
    Unfriend(caller, target);
    DropRequest(caller, target);
    players.Notify(caller, Reload::kRequests);
    if (DropRequest(target, caller)) players.Notify(target, Reload::kRequests);
}

void Friendships::Unblock(PlayerId caller, const FriendUnlockBlack::Up& up) {
    db.Run("DELETE FROM blocks WHERE player = ? AND other = ?", caller, up.targetplayerid());
}

// Ids to send to that are not friends are skipped, whereas one gift that cannot be collected
// refuses the whole operation. A sender listed twice in `collectids` is such a case, since the
// second update finds the gift collected.
void Friendships::SendAndCollect(PlayerId caller, const FriendSendAndCollect::Up& up) {
    RequireAtMost(up.sendids(), kMaxIdsPerRequest);
    RequireAtMost(up.collectids(), kMaxIdsPerRequest);
    for (PlayerId receiver : up.sendids())
        if (AreFriends(caller, receiver)) SendGift(caller, receiver);

    // On success the game pays for every gift it asked for, so it is all of them or none.
    for (PlayerId sender : up.collectids())
        if (!db.Run("UPDATE gifts SET collected = 1"
                    " WHERE day = ? AND receiver = ? AND sender = ? AND NOT collected",
                    world.Today(), caller, sender))
            throw Refusal{ServerCode::CLAIM_REPEAT, "That gift is no longer there.",
                          Reload::kAllAboutFriends};
    // The count includes the gifts just marked: with a limit of 30 and 28 collected before, asking
    // for 3 makes 31 and is refused. A count query yields a row even when nothing matches, so the
    // result can be dereferenced.
    if (*db.Number("SELECT count(*) FROM gifts WHERE day = ? AND receiver = ? AND collected",
                   world.Today(), caller) > ConstDefine::MaxDailyCollectGiftCount)
        throw Refusal{ServerCode::CLAIM_REPEAT, "You cannot collect more gifts today.",
                      Reload::kAllAboutFriends};
}

}  // namespace server
