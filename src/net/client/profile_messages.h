#pragma once

#include "modes/arena/player_profile_vo.h"
#include "net/proto/common.pb.h"

/// Another player's profile as the game holds it. The power is the larger of the message's two, so
/// a caller who wants one team's clears the other. A team that cannot be read is left empty.
PlayerProfileVo ReadProfile(const message::MsgPlayerProfile& profile, PlayerTeamType teamType);

std::vector<PlayerProfileVo> ReadProfiles(
    const google::protobuf::RepeatedPtrField<message::MsgPlayerProfile>& profiles,
    PlayerTeamType teamType);

/// The rows of a leaderboard from place `first` to place `last`: no more can follow from them.
inline int64_t PlacesAsked(int first, int last) {
    return std::max<int64_t>(int64_t{last} - first + 1, 0);
}

/// The rows of a leaderboard, which carry no place: they count up from the first one asked for.
template <class Row, class Entry, class Score>
std::vector<Row> ReadRankRows(const google::protobuf::RepeatedPtrField<Entry>& entries,
                              int firstPlace, Score (Entry::*score)() const) {
    std::vector<Row> rows;
    for (const Entry& entry : entries) {
        Row& row = rows.emplace_back();
        row.rank = firstPlace++;
        row.playerId = entry.playerid();
        row.name = entry.name();
        row.score = (entry.*score)();
        row.stage = entry.rank();
        row.playerAvatarPack.Parse(entry.avatar());
    }
    return rows;
}
