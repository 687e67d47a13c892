/*
 * Serves three operations that are entered in the shared table at construction and refuse callers
 * who are not game masters before touching any data. Refusals are thrown, and the transaction that
 * GameServer holds around a request then undoes what was written. Player data comes through
 * Players and the database, mails go out through Mailboxes.
 */
#include "server/game/game_masters.h"

#include "net/proto/account_code.h"
#include "shell/const_define.h"

namespace server {

using namespace message;

namespace {

constexpr int kBanned = 1;

}  // namespace

GameMasters::GameMasters(World& world, Operations& operations, Players& players,
                         Mailboxes& mailboxes)
    : world(world), players(players), mailboxes(mailboxes) {
    operations.Add(this, &GameMasters::ChangeStat);
    operations.Add(this, &GameMasters::AccountInfo);
    operations.Add(this, &GameMasters::SendMail);
}

GmChangeUserStat::Down GameMasters::ChangeStat(PlayerId caller, const GmChangeUserStat::Up& up) {
    RequireGameMaster(world, caller);
    // A game master who banned themselves could not lift it: their own requests would be refused.
    Require(up.stat() != kBanned || up.targetplayerid() != caller, ServerCode::NO_PERMISSION,
            "A game master cannot ban themselves.");
    GmChangeUserStat::Down down;
    *down.mutable_playerinfo() = players.Profile(up.targetplayerid());
    // Stat 1 stores true and any other value stores false, so 0 and 2 both lift a ban.
    world.db.Run("UPDATE players SET banned = ? WHERE id = ?", up.stat() == kBanned,
                 up.targetplayerid());
    return down;
}

GmGetAccountInfo::Down GameMasters::AccountInfo(PlayerId caller, const GmGetAccountInfo::Up& up) {
    RequireGameMaster(world, caller);
    // Must come before the query: the result of Next is not checked below, and the columns are
    // read straight away.
    players.RequireExists(up.targetplayerid());
    Rows account = world.db.Query("SELECT identifier, channel, banned FROM players WHERE id = ?",
                                  up.targetplayerid());
    account.Next();
    GmGetAccountInfo::Down down;
    // The identifier logs in as the player, so not even a game master sees it whole.
    down.set_account(AccountCode::Masked(account.Text(0)));
    down.set_channel(account.Text(1));
    down.set_status(account.Int(2));
    down.set_gameid(ConstDefine::GameId);
    return down;
}

void GameMasters::SendMail(PlayerId caller, const GmSendMail::Up& up) {
    RequireGameMaster(world, caller);
    RequireAtMost(up.targetplayerid(), kMaxIdsPerRequest);
    // All or nothing: if the third of five ids does not exist, the mails to the first two are
    // rolled back.
    for (PlayerId player : up.targetplayerid()) {
        players.RequireExists(player);
        mailboxes.SendByTemplate(player, up.mailid());
        players.Notify(player, Reload::kMail);
    }
}

}  // namespace server
