#include "server/game/sessions.h"

#include <algorithm>

#include <openssl/crypto.h>

#include "base/codecs.h"

namespace server {
namespace {

constexpr size_t kSessionsPerPlayer = 32;
constexpr size_t kSessionIdBytes = 16;

}  // namespace

std::string Sessions::Open(PlayerId player) {
    std::deque<std::string>& open = byPlayer[player];
    if (open.size() == kSessionsPerPlayer) open.pop_front();
    return open.emplace_back(ToHex(SecureRandomBytes(kSessionIdBytes)));
}

bool Sessions::IsOpen(PlayerId player, const std::string& sessionId) const {
    const auto open = byPlayer.find(player);
    return open != byPlayer.end() && std::ranges::any_of(open->second, [&](const std::string& id) {
               return id.size() == sessionId.size() &&
                      CRYPTO_memcmp(id.data(), sessionId.data(), id.size()) == 0;
           });
}

}  // namespace server
