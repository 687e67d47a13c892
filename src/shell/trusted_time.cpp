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

/// A moment that the game can vouch for, and the steady clock's reading then, from which the time
/// runs on whatever the device's clock is set to.
struct Reckoning {
    int64_t milliseconds;
    int64_t steadyMilliseconds;

    int64_t Now() const {
        return milliseconds + (Clock::SteadyMilliseconds() - steadyMilliseconds);
    }
};
/// The server's time at its latest login answer that the game believed.
std::optional<Reckoning> server;
/// Where a game bound to a distant server stands while that server is out of reach: its record's
/// stamp, the last moment that the server's time, and the time played since, took it to.
std::optional<Reckoning> stamp;

/// Whether a server's time is plausible beside that of the device's clock, or in mid-play the time
/// that the game goes by. At the start the record's stamp vouches for nothing, being maybe the
/// server's own copy. Beyond, a time further on would pay every day between at once and then hold
/// the game still there whenever the server is out of reach.
bool IsNear(int64_t milliseconds, int64_t anchor) {
    return milliseconds >= anchor - TrustedTime::kMostBehindSeconds * 1000 &&
           milliseconds <= anchor + TrustedTime::kMostAheadSeconds * 1000;
}

int64_t SourceMilliseconds() {
    if (server) return server->Now();
    if (stamp) return stamp->Now();
    return Clock::NowMilliseconds();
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
    // A device's clock that the server cannot check would pay every day that it is set ahead, and
    // the next start on the server would pay them again. So it moves nothing until the server
    // answers; an absence meanwhile is paid then, once.
    if (isServerDistant) stamp = Reckoning{latestMilliseconds, Clock::SteadyMilliseconds()};
    if (const int64_t behind = seconds - Clock::NowSeconds(); behind > 0) {
        // A player may set the clock back; it is no fault of the game, so it is only noted.
        Log::Info("The clock is {} s behind the last save; the game waits for it", behind);
    }
}

void TrustedTime::KeepAtLeast(int64_t seconds) {
    if (!isKept || seconds <= 0 || seconds > std::numeric_limits<int64_t>::max() / 1000) return;
    latestMilliseconds = std::max(latestMilliseconds, seconds * 1000);
    if (server && server->Now() < latestMilliseconds) {
        Log::Info("The server's time is {} s behind the latest it has shown; the game waits for it",
                  (latestMilliseconds - server->Now()) / 1000);
    }
}

void TrustedTime::TakeServerTimes(bool isDistant) {
    isServerDistant = isDistant;
}

void TrustedTime::HearServer(int64_t serverSeconds) {
    if (!isServerDistant || serverSeconds <= 0) return;
    // An answer before the record is kept sets the time, back too, and the record is brought back
    // to it as it loads. Once the record is in play, the managers go by its marks, so a later
    // answer only moves the time forward: the drift, or the absence that the stamp left unpaid.
    const Reckoning answer{serverSeconds * 1000, Clock::SteadyMilliseconds()};
    // A broken or hostile server is not believed beyond what the device's clock, or the time
    // that the game already goes by, makes plausible; the game keeps to what it trusted before.
    if (IsNear(answer.milliseconds, Clock::NowMilliseconds()) ||
        (isKept && IsNear(answer.milliseconds, NowMilliseconds()))) {
        server = answer;
        return;
    }
    Log::Warn("The server's time lies {} s from the device's clock; the game keeps to its own",
              serverSeconds - Clock::NowSeconds());
}

bool TrustedTime::IsBoundToServer() {
    return isServerDistant;
}

bool TrustedTime::IsServers() {
    return server.has_value();
}

void TrustedTime::Forget() {
    latestMilliseconds = kNever;
    isKept = false;
    isServerDistant = false;
    server.reset();
    stamp.reset();
}
