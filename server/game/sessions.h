#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>

#include "net/proto/server_code.h"
#include "server/server_options.h"

namespace server {

/// Who is logged in. Sessions end with the server: a game that finds its own gone logs in again.
/// A session also remembers the numbers of the requests that it has served, so that a request
/// that was caught on its way and posted again is refused.
class Sessions {
public:
    /// How far behind the latest number a request may come, since requests that are in flight
    /// at once may arrive in any order.
    static constexpr int64_t kWindow = 64;
    /// A game pings every minute while it runs, and renews its session when it is told that it
    /// has ended.
    static constexpr int64_t kIdleSeconds = 24 * 60 * 60;

    /// A new, unguessable session id. The player's latest few stay valid beside it, since several
    /// requests of one game may each be renewing the session at once.
    std::string Open(PlayerId player, int64_t now);

    /// Takes up request number `sid` of the session: OK, `NEED_LOGIN` for a session that is
    /// unknown or has been idle too long, or `REPEATED_MESSAGE` for a number that it has served
    /// or that is too far behind.
    ServerCode Use(PlayerId player, const std::string& sessionId, int64_t sid, int64_t now);

private:
    struct Session {
        std::string id;
        int64_t lastUsed = 0;
        int64_t latest = 0;
        /// Bit n stands for number `latest - n`.
        uint64_t served = 0;

        bool TakeUp(int64_t sid);
    };

    std::unordered_map<PlayerId, std::deque<Session>> byPlayer;
};

}  // namespace server
