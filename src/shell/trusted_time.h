#pragma once

#include <cstdint>

/// The time that the game's rules go by, for every daily gift, reset, draw and absence. A device's
/// clock can be set to any day, and a day that comes round twice must not pay twice, so the rules
/// never see time go back: the game keeps the latest moment that it has seen, which each save
/// stamps into the record, and a clock set back stands still there until the device passes it
/// again. A game server of our own that the game reached over the network knows better than the
/// device: from its login answer at the start on, the server's time decides, also when it lies
/// behind what the game has seen, as long as its time is plausible beside the device's clock or
/// the game's own; but never behind the latest time of its own that the game saved by. While such a
/// server is out of reach, the device's clock decides nothing either: the time runs on from the
/// record's stamp by the steady clock, so that a clock set ahead pays no day that the server would
/// not. The server inside the game's own process reads the device's clock, so its time decides
/// nothing.
class TrustedTime {
public:
    /// How far ahead of the device's clock, or of the time that the game goes by, a server's time
    /// is believed: a zone set wrong. Further on, it would pay every day between at once.
    static constexpr int64_t kMostAheadSeconds = 24 * 60 * 60;
    /// How far behind: a device set ahead to hurry the days is what the server is there to correct.
    static constexpr int64_t kMostBehindSeconds = 31 * kMostAheadSeconds;

    static int64_t NowSeconds() { return NowMilliseconds() / 1000; }
    static int64_t NowMilliseconds();

    /// From the record's stamp on, no rule sees an earlier time, unless a server decides.
    static void KeepFrom(int64_t seconds);
    /// From a moment that a server's own time took the game to on: no rule sees an earlier time,
    /// even when that server says so later. Its clock may be put back and forth across a
    /// midnight, and the day before must not come round again.
    static void KeepAtLeast(int64_t seconds);
    /// Whether a server's login answers tell the time; not the built-in one's.
    static void TakeServerTimes(bool isDistant);
    /// The time at which a server answered a login. Once the record is kept, only forward.
    static void HearServer(int64_t serverSeconds);
    /// Whether a distant server decides the time, once it answers.
    static bool IsBoundToServer();
    /// Whether the time is a server's.
    static bool IsServers();
    /// The end of a game: the next one in the same process starts afresh.
    static void Forget();
};
