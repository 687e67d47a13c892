#pragma once

#include "server/game/operations.h"

namespace server {

/// The players of a leaderboard, best first. Places count from 1.
struct Ranking {
    static constexpr size_t kMaxPlacesAtOnce = 100;

    /// The players from place `first` to place `last`, as far as there are any.
    std::vector<PlayerId> Places(int first, int last) const {
        Require(first >= 1 && last >= first, ServerCode::PARAMETER_ERROR,
                "There are no such ranks.");
        const size_t begin = std::min<size_t>(first - 1, players.size());
        const size_t end =
            std::min<size_t>({size_t(last), begin + kMaxPlacesAtOnce, players.size()});
        return {players.begin() + begin, players.begin() + end};
    }

    std::optional<int> PlaceOf(PlayerId player) const {
        const auto found = std::ranges::find(players, player);
        if (found == players.end()) return std::nullopt;
        return static_cast<int>(found - players.begin()) + 1;
    }

    std::vector<PlayerId> players;
};

}  // namespace server
