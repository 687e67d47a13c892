#include "net/client/profile_messages.h"

#include "base/record_json.h"
#include "cards/foreign_card.h"

PlayerProfileVo ReadProfile(const message::MsgPlayerProfile& profile, PlayerTeamType teamType) {
    PlayerProfileVo player;
    player.name = profile.name();
    player.stage = profile.rank();
    player.playerId = profile.playerid();
    player.power = static_cast<double>(std::max(profile.power(), profile.powerpvp()));
    player.areanScore = profile.arenascore();
    player.onlineTime =
        profile.lastactivetime() == -1 ? PlayerProfileVo::kOnlineNow : profile.lastactivetime();
    player.playerAvatarPack.Parse(profile.avatar());
    player.teamType = teamType;
    player.cards = FromJsonText<CardVoList>(profile.defencecards()).value_or(CardVoList());
    SanitizeForeignCards(player.cards);
    return player;
}

std::vector<PlayerProfileVo> ReadProfiles(
    const google::protobuf::RepeatedPtrField<message::MsgPlayerProfile>& profiles,
    PlayerTeamType teamType) {
    std::vector<PlayerProfileVo> players;
    for (const message::MsgPlayerProfile& profile : profiles)
        players.push_back(ReadProfile(profile, teamType));
    return players;
}
