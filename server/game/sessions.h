#pragma once

#include <deque>
#include <string>
#include <unordered_map>

#include "server/server_options.h"

namespace server {

/// Who is logged in. Sessions end with the server: a game that finds its own gone logs in again.
class Sessions {
public:
    /// A new, unguessable session id. The player's latest few stay valid beside it, since several
    /// requests of one game may each be renewing the session at once.
    std::string Open(PlayerId player);
    bool IsOpen(PlayerId player, const std::string& sessionId) const;

private:
    std::unordered_map<PlayerId, std::deque<std::string>> byPlayer;
};

}  // namespace server
