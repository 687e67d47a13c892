#include "server/game/game_masters.h"

#include "shell/const_define.h"

namespace server {

using namespace message;

GameMasters::GameMasters(World& world, Operations& operations, Players& players,
                         Mailboxes& mailboxes)
    : world(world), players(players), mailboxes(mailboxes) {
    operations.Add(this, &GameMasters::ChangeStat);
    operations.Add(this, &GameMasters::AccountInfo);
    operations.Add(this, &GameMasters::SendMail);
}

void GameMasters::RequireMaster(PlayerId caller) const {
    Require(std::ranges::count(world.options.gameMasters, caller) > 0, ServerCode::NO_PERMISSION,
            "Only a game master may do that.");
}

GmChangeUserStat::Down GameMasters::ChangeStat(PlayerId caller, const GmChangeUserStat::Up& up) {
    RequireMaster(caller);
    GmChangeUserStat::Down down;
    *down.mutable_playerinfo() = players.Profile(up.targetplayerid());
    world.db.Run("UPDATE players SET banned = ? WHERE id = ?", up.stat() == 1, up.targetplayerid());
    return down;
}

GmGetAccountInfo::Down GameMasters::AccountInfo(PlayerId caller, const GmGetAccountInfo::Up& up) {
    RequireMaster(caller);
    players.RequireExists(up.targetplayerid());
    Rows account = world.db.Query("SELECT identifier, channel, banned FROM players WHERE id = ?",
                                  up.targetplayerid());
    account.Next();
    GmGetAccountInfo::Down down;
    down.set_account(account.Text(0));
    down.set_channel(account.Text(1));
    down.set_status(account.Int(2));
    down.set_gameid(ConstDefine::GameId);
    return down;
}

void GameMasters::SendMail(PlayerId caller, const GmSendMail::Up& up) {
    RequireMaster(caller);
    RequireAtMost(up.targetplayerid(), kMaxIdsPerRequest);
    for (PlayerId player : up.targetplayerid()) {
        players.RequireExists(player);
        mailboxes.SendByTemplate(player, up.mailid());
    }
}

}  // namespace server
