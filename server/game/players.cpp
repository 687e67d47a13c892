/*
 * Keeps the accounts in the database and answers the requests that read or write a player's save
 * and public profile. An account's name and stage follow the save until its first profile is
 * uploaded, and the profile from then on; Profile turns the stored row into the message that
 * others get. Generated residents share the table, from a fixed id upwards, so they get no events
 * and their last visit is computed instead of read. Events wait in a table from Notify until
 * TakeEvents hands them over and deletes them.
 */
#include "server/game/players.h"

#include <fmt/format.h>

#include "server/game/residents.h"
#include "shell/const_define.h"

namespace server {
namespace {

using namespace message;

/// An idle game pings every 60 seconds, so this allows for one that got lost.
constexpr int64_t kOnlineSeconds = 120;
// Sent in place of the time last seen, and negative so that it cannot be mistaken for one.
constexpr int kOnlineNow = -1;

constexpr size_t kMaxSaveKeys = 256;
constexpr size_t kMaxSaveKeyBytes = 64;
/// Many times a whole save late in the game, which the server holds field by field.
constexpr int64_t kMaxSaveBytes = 1 << 20;
// Bytes, not characters: a name whose characters take three bytes each in UTF-8 may have 32 of
// them.
constexpr size_t kMaxNameBytes = 96;
constexpr size_t kMaxTeamBytes = ConstDefine::MaxTeamTextBytes;

/// Which of the stored teams a profile carries, by the name that its query knows it by.
const char* TeamColumn(std::optional<Players::Team> team) {
    // Anything but Defence counts as battle, which also covers a number from a request that is
    // neither.
    if (!team) return "none";
    return *team == Players::Team::Defence ? "defence" : "battle";
}

}  // namespace

Players::Players(World& world, Operations& operations) : world(world), db(world.db) {
    operations.Add(this, &Players::Tick);
    operations.Add(this, &Players::DataGet);
    operations.Add(this, &Players::DataSet);
    operations.Add(this, &Players::ProfileSet);
    operations.Add(this, &Players::ProfileGet);
}

// A resident's identifier is NULL, which no comparison with = matches, so none is ever found here.
std::optional<PlayerId> Players::Find(const std::string& identifier) {
    return db.Number("SELECT id FROM players WHERE identifier = ?", identifier);
}

// The identifier must be new, as Find tells: the column is unique, so a second account for it
// cannot be inserted.
PlayerId Players::Create(const std::string& identifier, const std::string& channel) {
    // Residents are left out of the maximum, or the first account after they move in would get an
    // id beyond theirs. With no accounts yet the maximum is NULL, and the first id is used.
    const PlayerId id = *db.Number("SELECT coalesce(max(id) + 1, ?) FROM players WHERE id < ?",
                                   kFirstId, kFirstResidentId);
    Require(id < kFirstResidentId, ServerCode::OPERATE_FAIL, "The server is full.");
    db.Run("INSERT INTO players (id, identifier, channel, name, gift_day) VALUES (?, ?, ?, ?, ?)",
           id, identifier, channel, fmt::format("Hero_{:05}", id % 100'000), world.Today());
    return id;
}

bool Players::Exists(PlayerId player) {
    return db.Exists("SELECT 1 FROM players WHERE id = ?", player);
}

void Players::RequireExists(PlayerId player) {
    Require(Exists(player), ServerCode::NOT_EXIST, "There is no such player.");
}

bool Players::IsBanned(PlayerId player) {
    return db.Exists("SELECT 1 FROM players WHERE id = ? AND banned", player);
}

void Players::MarkActive(PlayerId player) {
    // The last condition spares a write for further requests within the same second.
    db.Run("UPDATE players SET last_active = ?1 WHERE id = ?2 AND last_active != ?1", world.now,
           player);
}

MsgPlayerProfile Players::Profile(PlayerId player, std::optional<Team> team) {
    // The left join keeps players who have no row in the arena. The team "none" falls through to
    // the empty text, so that lists do not carry the cards.
    Rows row = db.Query(
        "SELECT name, avatar, stage, power, pvp_power,"
        " CASE ? WHEN 'defence' THEN pvp_cards WHEN 'battle' THEN cards ELSE '' END,"
        " score, last_active"
        " FROM players LEFT JOIN arena ON player = id WHERE id = ?",
        TeamColumn(team), player);
    Require(row.Next(), ServerCode::NOT_EXIST, "There is no such player.");
    MsgPlayerProfile profile;
    profile.set_playerid(player);
    profile.set_name(row.Text(0));
    profile.set_avatar(row.Int(1));
    profile.set_rank(row.Int(2));
    profile.set_power(row.Long(3));
    profile.set_powerpvp(row.Long(4));
    profile.set_defencecards(row.Text(5));
    profile.set_arenascore(row.Int(6));
    const int64_t seen =
        Residents::Is(player) ? Residents::LastSeen(player, world.now) : row.Long(7);
    // With now at 1000, a player seen at 880 is still online, while one seen at 879 is sent as
    // 879.
    profile.set_lastactivetime(world.now - seen <= kOnlineSeconds ? kOnlineNow : seen);
    return profile;
}

Profiles Players::ProfilesOf(const std::vector<PlayerId>& ids, Team team) {
    Profiles profiles;
    // One query for each id, in the order given. An id without a row fails the whole list.
    for (PlayerId id : ids) profiles.Add(Profile(id, team));
    return profiles;
}

Profiles Players::RowsOf(const std::vector<PlayerId>& ids) {
    Profiles profiles;
    for (PlayerId id : ids) profiles.Add(Profile(id, std::nullopt));
    return profiles;
}

void Players::Notify(PlayerId player, const char* event) {
    // The table is unique by player and type, so a repeated event is ignored and keeps its first
    // place in the queue. Nobody logs in as a resident, so events for one would never be taken.
    if (!Residents::Is(player)) db.Run("INSERT OR IGNORE INTO events VALUES (?, ?)", player, event);
}

Tick::Down Players::TakeEvents(PlayerId player) {
    Tick::Down queue;
    for (Rows row = db.Query("SELECT type FROM events WHERE player = ? ORDER BY rowid", player);
         row.Next();)
        queue.add_events()->set_type(row.Text(0));
    db.Run("DELETE FROM events WHERE player = ?", player);
    return queue;
}

DataGet::Down Players::DataGet(PlayerId caller, const DataGet::Up& up) {
    RequireAtMost(up.module(), kMaxSaveKeys);
    DataGet::Down down;
    for (const std::string& key : up.module()) {
        // A key that was never saved is left out of the answer, not sent as an empty value.
        Rows row = db.Query("SELECT value FROM saves WHERE player = ? AND key = ?", caller, key);
        if (row.Next()) (*down.mutable_data())[key] = row.Text(0);
    }
    return down;
}

void Players::DataSet(PlayerId caller, const DataSet::Up& up) {
    RequireAtMost(up.data(), kMaxSaveKeys);
    for (const auto& [key, value] : up.data()) {
        RequireAtMost(key, kMaxSaveKeyBytes);
        db.Run("INSERT OR REPLACE INTO saves VALUES (?, ?, ?)", caller, key, value);
        // Someone who was just invited shows up in a list long before they upload a profile.
        if (key == "name" && !value.empty() && value.size() <= kMaxNameBytes)
            db.Run("UPDATE players SET name = ? WHERE id = ? AND NOT has_profile", value, caller);
        // Text that does not start with a number is cast to 0, which max raises to 1, so a stage
        // is never below 1.
        if (key == "stage")
            db.Run(
                "UPDATE players SET stage = max(1, CAST(? AS INTEGER))"
                " WHERE id = ? AND NOT has_profile",
                value, caller);
    }
    // Called after the loop, so that the listener finds the new stage stored. Calling an empty
    // std::function would throw, hence the check.
    if (onStageTold && up.data().contains("stage")) onStageTold(caller);
    // Measured after the writes, so that a value that replaces another is counted once, and over
    // all the player's keys, not just those of this request. The cast to BLOB makes length count
    // bytes, where for text it counts characters.
    const bool fits = *db.Number(
        "SELECT count(*) <= ? AND total(length(CAST(value AS BLOB))) <= ?"
        " FROM saves WHERE player = ?",
        kMaxSaveKeys, kMaxSaveBytes, caller);
    Require(fits, ServerCode::PARAMETER_ERROR, "The save is too large.");
}

void Players::ProfileSet(PlayerId caller, const ProfileSet::Up& up) {
    Require(up.has_info(), ServerCode::PARAMETER_ERROR, "The profile is missing.");
    const MsgPlayerProfile& info = up.info();
    RequireAtMost(info.name(), kMaxNameBytes);
    RequireAtMost(info.defencecards(), kMaxTeamBytes);
    RequireAtMost(info.pvpdefencecards(), kMaxTeamBytes);
    // The message's defence cards are stored as the battle team and its PvP ones as the defence
    // team; Profile later puts whichever is asked for into the one field. From here on DataSet
    // leaves name and stage alone.
    db.Run(
        "UPDATE players SET has_profile = 1, name = ?, avatar = ?, stage = ?, power = ?,"
        " cards = ?, pvp_power = ?, pvp_cards = ? WHERE id = ?",
        info.name(), info.avatar(), info.rank(), info.power(), info.defencecards(), info.powerpvp(),
        info.pvpdefencecards(), caller);
    if (onStageTold) onStageTold(caller);
}

ProfileGet::Down Players::ProfileGet(PlayerId, const ProfileGet::Up& up) {
    ProfileGet::Down down;
    *down.mutable_msgplayerprofiledetail() = Profile(up.playerid(), static_cast<Team>(up.type()));
    return down;
}

}  // namespace server
