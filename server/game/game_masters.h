#pragma once

#include "net/proto/gm.pb.h"
#include "server/game/mailboxes.h"
#include "server/game/players.h"

namespace server {

/// Bans, account look-ups and hand-sent mail, for the players on the server's allow-list only.
class GameMasters {
public:
    GameMasters(World& world, Operations& operations, Players& players, Mailboxes& mailboxes);

private:
    message::GmChangeUserStat::Down ChangeStat(PlayerId caller,
                                               const message::GmChangeUserStat::Up& up);
    message::GmGetAccountInfo::Down AccountInfo(PlayerId caller,
                                                const message::GmGetAccountInfo::Up& up);
    void SendMail(PlayerId caller, const message::GmSendMail::Up& up);

    World& world;
    Players& players;
    Mailboxes& mailboxes;
};

}  // namespace server
