#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "base/random.h"
#include "net/proto/server_code.h"
#include "server/game/database.h"
#include "server/server_options.h"

namespace server {

/// Thrown to answer a request with an error. Whatever the request had changed is undone.
struct Refusal {
    ServerCode code;
    std::string message;  ///< The game shows it to the player.
    /// An event to queue for the caller all the same, when their view has proved out of date.
    const char* event = nullptr;
};

inline void Require(bool condition, ServerCode code, const char* message) {
    if (!condition) throw Refusal{code, message};
}

/// Refuses a text or a list that is longer than any the game sends.
template <class Sized>
void RequireAtMost(const Sized& sized, size_t limit) {
    Require(static_cast<size_t>(sized.size()) <= limit, ServerCode::PARAMETER_ERROR,
            "The request is too large.");
}

constexpr size_t kMaxIdsPerRequest = 1000;

/// What all the parts of the game server share.
struct World {
    explicit World(ServerOptions serverOptions)
        : options(std::move(serverOptions)),
          db(options.dataDir / "game-server.sqlite"),
          random(options.seed) {}

    /// Gifts go by the UTC day.
    int64_t Today() const { return Clock::UtcDayNumber(now); }

    /// Only the players that the server was started with may use its game-master operations;
    /// nobody is one unless named.
    bool IsGameMaster(PlayerId player) const {
        return std::ranges::count(options.gameMasters, player) > 0;
    }

    /// Up to `count` of the candidates, by chance.
    std::vector<PlayerId> Draw(std::vector<PlayerId> candidates, size_t count) {
        const int size = static_cast<int>(candidates.size());
        for (int i = 0; i < size; ++i) std::swap(candidates[i], candidates[random.Range(i, size)]);
        candidates.resize(std::min(count, candidates.size()));
        return candidates;
    }

    const ServerOptions options;
    GameRules rules;
    Database db;
    RandomStream random;
    /// The instant of the request in hand.
    int64_t now = 0;
};

/// The one check of game-master rights, for every family of operations that has any.
inline void RequireGameMaster(const World& world, PlayerId caller) {
    Require(world.IsGameMaster(caller), ServerCode::NO_PERMISSION,
            "Only a game master may do that.");
}

template <class Message>
Message ParseRequest(const std::string& bytes) {
    Message message;
    Require(message.ParseFromString(bytes), ServerCode::PARAMETER_ERROR,
            "The request could not be read.");
    return message;
}

/// The operations that a logged-in player may call. A handler is a method from the caller and an
/// `Up` message to the `Down` message, or to nothing; its `Up` type names the operation.
class Operations {
public:
    using Handler = std::function<std::string(PlayerId caller, const std::string& request)>;

    template <class Service, class Down, class Up>
    void Add(Service* service, Down (Service::*method)(PlayerId, const Up&)) {
        const std::string& name = Up::descriptor()->containing_type()->name();
        handlers[name] = [=](PlayerId caller, const std::string& request) -> std::string {
            if constexpr (std::is_void_v<Down>) {
                (service->*method)(caller, ParseRequest<Up>(request));
                return "";
            } else {
                return (service->*method)(caller, ParseRequest<Up>(request)).SerializeAsString();
            }
        };
    }

    const Handler& Find(const std::string& name) const {
        const auto found = handlers.find(name);
        Require(found != handlers.end(), ServerCode::METHOD_ERROR, "The server cannot do that.");
        return found->second;
    }

private:
    std::map<std::string, Handler> handlers;
};

}  // namespace server
