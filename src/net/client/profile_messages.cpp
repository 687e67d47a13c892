#include "net/client/profile_messages.h"

#include "base/log.h"
#include "base/record_json.h"
#include "battle/fight/fight.h"
#include "cards/foreign_card.h"
#include "shell/const_define.h"

namespace {

/// A team that no game could have sent is no team: its text is read only within the bound that
/// the server keeps to, and it holds no more captains than a fight has places.
CardVoList ReadTeam(const std::string& text) {
    if (text.size() > ConstDefine::MaxTeamTextBytes) {
        Log::Warn("A team of {} bytes is left out", text.size());
        return {};
    }
    CardVoList cards = FromJsonText<CardVoList>(text).value_or(CardVoList());
    if (std::ssize(cards) > Fight::kSlots) {
        Log::Warn("A team of {} captains is left out", cards.size());
        return {};
    }
    SanitizeForeignCards(cards);
    return cards;
}

}  // namespace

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
    player.cards = ReadTeam(profile.defencecards());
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
