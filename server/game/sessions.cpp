/*
 * Opens sessions and checks each request against them, in memory only. Use first drops the
 * player's idle sessions, then looks for the id, and lets TakeUp decide whether the request's
 * number is new.
 */
#include "server/game/sessions.h"

#include <algorithm>

#include <openssl/crypto.h>

#include "base/codecs.h"

namespace server {
namespace {

constexpr size_t kSessionsPerPlayer = 32;
constexpr size_t kSessionIdBytes = 16;

// Takes equally long wherever two ids of one length differ, so timing does not tell how much of a
// guess was right.
bool AreEqual(const std::string& a, const std::string& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

std::string Sessions::Open(PlayerId player, int64_t now) {
    std::deque<Session>& open = byPlayer[player];
    // Drops the session opened first, even if it was used more recently than others.
    if (open.size() == kSessionsPerPlayer) open.pop_front();
    return open
        .emplace_back(Session{.id = ToHex(SecureRandomBytes(kSessionIdBytes)), .lastUsed = now})
        .id;
}

ServerCode Sessions::Use(PlayerId player, const std::string& sessionId, int64_t sid, int64_t now) {
    const auto open = byPlayer.find(player);
    if (open == byPlayer.end()) return ServerCode::NEED_LOGIN;
    std::deque<Session>& sessions = open->second;
    std::erase_if(sessions,
                  [&](const Session& session) { return now - session.lastUsed > kIdleSeconds; });
    const auto found = std::ranges::find_if(
        sessions, [&](const Session& session) { return AreEqual(session.id, sessionId); });
    if (found == sessions.end()) {
        if (sessions.empty()) byPlayer.erase(open);
        return ServerCode::NEED_LOGIN;
    }
    // A refused number does not renew the session, since lastUsed is set only below.
    if (!found->TakeUp(sid)) return ServerCode::REPEATED_MESSAGE;
    found->lastUsed = now;
    return ServerCode::OK;
}

bool Sessions::Session::TakeUp(int64_t sid) {
    if (sid > latest) {
        const int64_t ahead = sid - latest;
        // Shifting 64 bits by 64 or more is undefined, so a long jump clears them. From latest 5
        // with only bit 0 set, number 8 gives binary 1001: 8 and 5 are served, and 6 may still
        // come once.
        served = ahead >= kWindow ? 0 : served << ahead;
        latest = sid;
        served |= 1;
        return true;
    }
    // Compared this way round, no number that a client makes up can overflow.
    if (sid <= latest - kWindow) return false;
    const int64_t behind = latest - sid;
    if (served >> behind & 1) return false;
    served |= uint64_t{1} << behind;
    return true;
}

}  // namespace server
