#pragma once

#include <mutex>

#include "net/proto/envelope.h"
#include "server/game/arena.h"
#include "server/game/event_boards.h"
#include "server/game/friendships.h"
#include "server/game/game_masters.h"
#include "server/game/new_accounts.h"
#include "server/game/sessions.h"

namespace server {

/// The game server without its HTTP: a request record goes in, an answer record comes out.
/// Requests are served one at a time, each in one transaction, so an OK means it is on disk.
class GameServer {
public:
    explicit GameServer(ServerOptions options);

    /// May be called from any thread. `address` is the sender's, as the connection gives it.
    ResponseVo Answer(std::string_view body, const std::string& address = "");
    /// The same for a body read already.
    ResponseVo Answer(RequestVo request, const std::string& address = "");

private:
    void LoadRules();
    ResponseVo Serve(const RequestVo& request, const RequestFrame& frame,
                     const std::string& address);
    PlayerId LogIn(const std::string& request, const std::string& address, ResponseVo& answer);
    void Admit(PlayerId player);

    std::mutex mutex;
    World world;
    bool hasRules = false;
    Sessions sessions;
    NewAccounts newAccounts{world.db, world.options.newAccountsPerHour};
    Operations operations;
    Players players{world, operations};
    Mailboxes mailboxes{world, operations};
    Friendships friendships{world, operations, players};
    Arena arena{world, operations, players, mailboxes};
    EventBoards eventBoards{world, operations, players};
    GameMasters gameMasters{world, operations, players, mailboxes};
};

}  // namespace server
