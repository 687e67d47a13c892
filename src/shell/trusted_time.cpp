#include "shell/trusted_time.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "base/clock.h"
#include "base/log.h"

namespace {

constexpr int64_t kNever = std::numeric_limits<int64_t>::min();

/// The latest time that the rules were told, once the game keeps it.
int64_t latestMilliseconds = kNever;
bool isKept = false;
bool isServerDistant = false;

/// The server's time, and the steady clock's, at its latest login answer.
struct ServerTime {
    int64_t serverMilliseconds;
    int64_t steadyMilliseconds;
};
std::optional<ServerTime> server;

int64_t SourceMilliseconds() {
    if (!server) return Clock::NowMilliseconds();
    return server->serverMilliseconds + (Clock::SteadyMilliseconds() - server->steadyMilliseconds);
}

}  // namespace

int64_t TrustedTime::NowMilliseconds() {
    const int64_t source = SourceMilliseconds();
    if (!isKept) return source;
    latestMilliseconds = std::max(latestMilliseconds, source);
    return latestMilliseconds;
}

void TrustedTime::KeepFrom(int64_t seconds) {
    isKept = true;
    // The server has said what time it is, and the record's stamp may come from a clock that ran
    // ahead of it.
    if (server) return;
    latestMilliseconds = std::max(latestMilliseconds, seconds * 1000);
    if (const int64_t behind = seconds - Clock::NowSeconds(); behind > 0) {
        // A player may set the clock back; it is no fault of the game, so it is only noted.
        Log::Info("The clock is {} s behind the last save; the game waits for it", behind);
    }
}

void TrustedTime::TakeServerTimes(bool isDistant) {
    isServerDistant = isDistant;
}

void TrustedTime::HearServer(int64_t serverSeconds) {
    if (!isServerDistant || serverSeconds <= 0) return;
    const bool isFirst = !server;
    server = ServerTime{serverSeconds * 1000, Clock::SteadyMilliseconds()};
    // The first answer sets the time, back too; a later one only corrects the drift, forward.
    if (isFirst) latestMilliseconds = isKept ? SourceMilliseconds() : kNever;
}

bool TrustedTime::IsServers() {
    return server.has_value();
}

void TrustedTime::Forget() {
    latestMilliseconds = kNever;
    isKept = false;
    isServerDistant = false;
    server.reset();
}
