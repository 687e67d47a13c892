#include <arpa/inet.h>
#include <malloc.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "server_fixture.h"

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

/// Every address of 127.0.0.0/8 is this machine, and each is another client to the server.
constexpr const char* kHonestAddress = "127.0.0.1";
constexpr const char* kCrowdAddress = "127.0.0.2";

/// A raw connection to the server on loopback, for requests that no well-behaved client sends.
class RawClient {
public:
    /// `window` bounds what the system takes in for it before it is read; 0 leaves it to the
    /// system, which widens it for a reader who keeps up.
    explicit RawClient(int port, const char* from = kHonestAddress, int window = 0)
        : sock(socket(AF_INET, SOCK_STREAM, 0)) {
        if (window > 0) setsockopt(sock, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
        sockaddr_in source{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
        inet_pton(AF_INET, from, &source.sin_addr);
        EXPECT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&source), sizeof source), 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {}};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    RawClient(RawClient&& other) noexcept : sock(std::exchange(other.sock, -1)) {}
    RawClient& operator=(RawClient&& other) noexcept {
        std::swap(sock, other.sock);
        return *this;
    }
    ~RawClient() {
        if (sock >= 0) close(sock);
    }

    void Send(std::string_view bytes) { send(sock, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// Whatever the server answers until it closes the connection, waiting `patience` at most.
    std::string Answer(std::chrono::milliseconds patience = 3s) {
        std::string answer;
        const auto end = SteadyClock::now() + patience;
        while (SteadyClock::now() < end) {
            pollfd ready{.fd = sock, .events = POLLIN, .revents = 0};
            if (poll(&ready, 1, 50) <= 0) continue;
            char bytes[4096];
            const ssize_t count = recv(sock, bytes, sizeof bytes, 0);
            if (count < 0) isReset = errno == ECONNRESET;
            if (count <= 0) break;
            answer.append(bytes, count);
        }
        return answer;
    }

    /// True if the last answer ended with the connection reset.
    bool WasReset() const { return isReset; }

    /// Takes what has come, `most` bytes at most, without waiting.
    void Take(size_t most) {
        std::string bytes(most, '\0');
        recv(sock, bytes.data(), most, MSG_DONTWAIT);
    }

    /// Adds what has come, `most` bytes at most, without waiting. False once the server has hung
    /// up, or reset the connection.
    bool TakeInto(std::string& answer, size_t most) {
        std::string bytes(most, '\0');
        const ssize_t count = recv(sock, bytes.data(), most, MSG_DONTWAIT);
        if (count > 0) answer.append(bytes, 0, count);
        if (count < 0) isReset = errno == ECONNRESET;
        return count > 0 || (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
    }

    /// True once something has come, within `patience`.
    bool HasAnswered(std::chrono::milliseconds patience) {
        pollfd ready{.fd = sock, .events = POLLIN, .revents = 0};
        return poll(&ready, 1, static_cast<int>(patience.count())) == 1;
    }

    /// True once the server has reset the connection, whatever is left to read.
    bool IsReset() {
        int error = 0;
        socklen_t size = sizeof error;
        getsockopt(sock, SOL_SOCKET, SO_ERROR, &error, &size);
        return error != 0;
    }

    /// True once the server has hung up. Whatever it said before is passed over.
    bool IsClosed() {
        for (;;) {
            char bytes[4096];
            const ssize_t count = recv(sock, bytes, sizeof bytes, MSG_DONTWAIT);
            if (count == 0) return true;
            if (count < 0) return errno != EAGAIN && errno != EWOULDBLOCK;
        }
    }

private:
    int sock;
    bool isReset = false;
};

constexpr std::string_view kStartOfPost = "POST /game/handle HTTP/1.1\r\nHost: harbour\r\n";

/// Reads an answer on a thread of its own, 64 KiB every 50 ms: about 1.3 MB a second. The system
/// takes in little for it, so that the server has to wait for it to read on.
class SteadyReader {
public:
    SteadyReader(int port, const char* from, std::string_view request)
        : client(port, from, 64 << 10) {
        client.Send(request);
        reader = std::thread([this] {
            const auto end = SteadyClock::now() + 10s;
            while (client.TakeInto(answer, 64 << 10) && SteadyClock::now() < end)
                std::this_thread::sleep_for(50ms);
        });
    }
    ~SteadyReader() { Wait(); }

    /// The answer, once it has ended.
    const std::string& Wait() {
        if (reader.joinable()) reader.join();
        return answer;
    }

    /// True if the answer ended with the connection reset, once it has ended.
    bool WasReset() {
        Wait();
        return client.WasReset();
    }

private:
    RawClient client;
    std::string answer;
    std::thread reader;
};

std::string PingOf(const WirePlayer& player, std::string_view extraHead = "") {
    const std::string body = player.Sign({"Tick", ""}).ToJson();
    return fmt::format("{}{}Content-Type: application/json\r\nContent-Length: {}\r\n\r\n{}",
                       kStartOfPost, extraHead, body.size(), body);
}

/// What each connection of a crowd sends: its opening at once, then a byte every half second. One
/// that dawdles reads none of its answer, and sees only that it was dropped.
struct Manner {
    std::string_view opening;
    std::string_view trickle;
    bool dawdles = false;
};
constexpr Manner kSilent{};
constexpr Manner kSlowHead{kStartOfPost, "X"};
constexpr Manner kSlowBody{
    "POST /game/handle HTTP/1.1\r\nHost: harbour\r\nContent-Length: 100000\r\n\r\n", "x"};

/// Connections from each of a few addresses, each opened again as soon as the server drops it, for
/// as long as the crowd stands.
class Crowd {
public:
    Crowd(int port, const std::vector<std::string>& addresses, size_t each, Manner how)
        : port(port), manner(how) {
        for (const std::string& from : addresses)
            for (size_t i = 0; i < each; ++i) Open(from);
        reopener = std::thread([this] {
            auto nextTrickle = SteadyClock::now();
            while (!isDispersed) {
                const bool trickles = !manner.trickle.empty() && SteadyClock::now() >= nextTrickle;
                if (trickles) nextTrickle += 500ms;
                for (auto& [from, client] : sockets)
                    if (manner.dawdles ? client.IsReset() : client.IsClosed())
                        Open(from, client);
                    else if (trickles)
                        client.Send(manner.trickle);
                std::this_thread::sleep_for(10ms);
            }
        });
    }
    Crowd(int port, size_t size, const char* from, Manner how = kSilent)
        : Crowd(port, {from}, size, how) {}
    ~Crowd() {
        isDispersed = true;
        reopener.join();
    }

private:
    void Open(const std::string& from) {
        sockets.emplace_back(from, RawClient(port, from.c_str()));
        sockets.back().second.Send(manner.opening);
    }
    void Open(const std::string& from, RawClient& client) {
        client = RawClient(port, from.c_str());
        client.Send(manner.opening);
    }

    const int port;
    const Manner manner;
    std::vector<std::pair<std::string, RawClient>> sockets;
    std::atomic<bool> isDispersed = false;
    std::thread reopener;
};

/// 127.0.0.`first` and the `count` addresses after it.
std::vector<std::string> Addresses(int first, int count) {
    std::vector<std::string> addresses;
    for (int i = first; i < first + count; ++i) addresses.push_back(fmt::format("127.0.0.{}", i));
    return addresses;
}

/// Pings for a while, each answered within a second.
void ExpectQuickPings(WirePlayer& player, std::chrono::milliseconds during) {
    const auto end = SteadyClock::now() + during;
    for (int round = 0; SteadyClock::now() < end; ++round) {
        const auto start = SteadyClock::now();
        EXPECT_EQ(player.Try<Tick>(), OK) << "round " << round;
        EXPECT_LT(SteadyClock::now() - start, 1s) << "round " << round;
        std::this_thread::sleep_for(200ms);
    }
}

class Connections : public ServerFixture {
protected:
    /// Starts the server with a file under "/content/" larger than what the system holds on its
    /// way on loopback, so that the server waits for its reader to take the rest. Its request.
    std::string ServeLargeFile(size_t size = kLargeFileSize) {
        const std::filesystem::path content = folder.Path() / "content";
        std::filesystem::copy(options.contentDir, content,
                              std::filesystem::copy_options::recursive);
        options.contentDir = content;
        WriteFileAtomically(options.contentDir / "large.bin", std::string(size, 'x'));
        Start();
        return "GET /content/large.bin HTTP/1.1\r\nHost: harbour\r\n\r\n";
    }
    static constexpr size_t kLargeFileSize = 24 << 20;
};

TEST_F(Connections, AThousandSilentSocketsFromOneAddressLeaveAnotherAnswered) {
    WirePlayer ann = Join("ann");
    const Crowd crowd(options.port, 1024, kCrowdAddress);
    ExpectQuickPings(ann, 3s);
}

TEST_F(Connections, SlowRequestsFromAFewAddressesLeaveAnotherAnswered) {
    WirePlayer ann = Join("ann");
    // Each address with as many connections as it may have: four times as many as there are
    // threads, all told.
    const Crowd heads(options.port, Addresses(2, 16), options.limits.maxPerAddress, kSlowHead);
    const Crowd bodies(options.port, Addresses(18, 16), options.limits.maxPerAddress, kSlowBody);
    std::this_thread::sleep_for(300ms);
    ExpectQuickPings(ann, 3s);
}

TEST_F(Connections, AConnectionFromAnAddressWithNoneInHandGoesBeforeACrowdsWaitingOnes) {
    options.limits.maxConnections = 4;
    Start();
    WirePlayer ann = Join("ann");
    // Only the connections in hand count: those that she has had and ended, many more than the
    // crowd's for its first seconds, count for nothing.
    for (int i = 0; i < 40; ++i) ASSERT_EQ(ann.Try<Tick>(), OK);
    // Four of its connections in hand and 28 waiting, each dropped half a second after it is taken
    // up: taken in turn, another address's would wait behind them for three seconds and more.
    const Crowd crowd(options.port, 32, kCrowdAddress, kSlowHead);
    std::this_thread::sleep_for(300ms);
    ExpectQuickPings(ann, 2s);
}

TEST_F(Connections, WhileThereIsRoomEachConnectionHasAThreadOfItsOwnAtOnce) {
    WirePlayer ann = Join("ann");
    // Threads that served these, and waited for more, and went on to serve others.
    for (int i = 0; i < 10; ++i) ASSERT_EQ(ann.Try<Tick>(), OK);
    std::vector<RawClient> silent;
    for (int i = 2; i < 10; ++i)
        silent.emplace_back(options.port, fmt::format("127.0.0.{}", i).c_str());
    std::this_thread::sleep_for(100ms);
    for (int round = 0; round < 5; ++round) {
        const auto start = SteadyClock::now();
        EXPECT_EQ(ann.Try<Tick>(), OK);
        EXPECT_LT(SteadyClock::now() - start, 300ms) << "round " << round;
    }
    std::this_thread::sleep_for(options.limits.idleWhenCrowded);
    for (RawClient& client : silent)
        EXPECT_FALSE(client.IsClosed()) << "a silent one is dropped only to make room";
}

TEST_F(Connections, WhileEveryThreadIsTakenSilentSocketsMakeRoom) {
    options.limits.maxConnections = 4;
    options.limits.idleWhenCrowded = 300ms;
    Start();
    WirePlayer ann = Join("ann");
    std::vector<RawClient> silent;
    for (const char* from : {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5", "127.0.0.6"})
        silent.emplace_back(options.port, from);
    std::this_thread::sleep_for(100ms);
    ExpectQuickPings(ann, 1s);
}

/// True once the server has hung up, within `patience`.
bool ClosesWithin(RawClient& client, std::chrono::milliseconds patience) {
    const auto end = SteadyClock::now() + patience;
    while (!client.IsClosed())
        if (SteadyClock::now() >= end)
            return false;
        else
            std::this_thread::sleep_for(10ms);
    return true;
}

/// Whether a ping from `from` is answered, tried again for a while: the server hands a
/// connection's place back a moment after the connection ends.
bool IsPingServedFrom(WirePlayer& player, int port, const char* from) {
    const auto end = SteadyClock::now() + 2s;
    do {
        RawClient client(port, from);
        client.Send(PingOf(player));
        if (client.Answer().starts_with("HTTP/1.1 200")) return true;
    } while (SteadyClock::now() < end);
    return false;
}

TEST_F(Connections, AnAddressHoldsItsCapOfConnectionsAndHasEachBackWhenItEnds) {
    WirePlayer ann = Join("ann");
    const size_t cap = options.limits.maxPerAddress;
    std::vector<RawClient> held;
    for (size_t i = 0; i < cap; ++i) held.emplace_back(options.port, kCrowdAddress);
    RawClient onTooMany(options.port, kCrowdAddress);
    // Connections are taken up in the order in which they came, so once this one is closed every
    // one before it has been counted.
    EXPECT_TRUE(ClosesWithin(onTooMany, 1s));
    for (size_t i = 0; i < cap; ++i) EXPECT_FALSE(held[i].IsClosed()) << i;
    EXPECT_TRUE(IsPingServedFrom(ann, options.port, kHonestAddress)) << "another address is not";

    held.pop_back();
    // The ended connection's place, again and again: each request hands its own back too.
    for (int round = 0; round < 3; ++round)
        EXPECT_TRUE(IsPingServedFrom(ann, options.port, kCrowdAddress)) << "round " << round;
    // None was handed back twice either: the last place is taken, and the next turned away.
    std::this_thread::sleep_for(100ms);
    RawClient filling(options.port, kCrowdAddress);
    RawClient onTooManyAgain(options.port, kCrowdAddress);
    EXPECT_TRUE(ClosesWithin(onTooManyAgain, 1s));
    EXPECT_FALSE(filling.IsClosed());
}

TEST_F(Connections, SixtyFourSlowSocketsDoNotDelayAnHonestPing) {
    WirePlayer ann = Join("ann");
    std::vector<RawClient> slow;
    for (int i = 0; i < 64; ++i) slow.emplace_back(options.port, kCrowdAddress).Send(kStartOfPost);
    for (int round = 0; round < 4; ++round) {
        for (RawClient& client : slow) client.Send("X");
        const auto start = SteadyClock::now();
        EXPECT_EQ(ann.Try<Tick>(), OK);
        EXPECT_LT(SteadyClock::now() - start, 1s) << "round " << round;
        std::this_thread::sleep_for(300ms);
    }
}

TEST_F(Connections, ARequestThatTricklesOnIsCutOffAtItsDeadline) {
    options.limits.requestDeadline = 1s;
    Start();
    RawClient slow(options.port);
    slow.Send(kStartOfPost);
    const auto start = SteadyClock::now();
    while (!slow.IsClosed() && SteadyClock::now() - start < 4s) {
        slow.Send("X");
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_TRUE(slow.IsClosed());
    EXPECT_GT(SteadyClock::now() - start, 900ms);
}

TEST_F(Connections, AnAnswerThatIsNotTakenInTimeIsCutOff) {
    options.limits.requestDeadline = 500ms;
    options.limits.answerDeadline = 1500ms;
    const std::string request = ServeLargeFile();
    const auto answerAfter = [&](std::chrono::milliseconds wait) {
        RawClient client(options.port);
        client.Send(request);
        std::this_thread::sleep_for(wait);
        const size_t size = client.Answer(5s).size();
        return std::pair(size, client.WasReset());
    };
    const auto [whole, isWholeReset] = answerAfter(0ms);
    EXPECT_GT(whole, kLargeFileSize) << "the whole answer, read at once";
    EXPECT_FALSE(isWholeReset);
    // What the system held of the rest is let go of at once.
    const auto [cut, isCutReset] = answerAfter(2500ms);
    EXPECT_LT(cut, kLargeFileSize) << "two seconds after its connection was taken up";
    EXPECT_TRUE(isCutReset);
}

TEST_F(Connections, WhileEveryThreadIsTakenSlowReadersMakeRoom) {
    options.limits.maxConnections = 4;
    const std::string request = ServeLargeFile();
    WirePlayer ann = Join("ann");
    // While there is room, a reader may dawdle until its deadline.
    RawClient alone(options.port, kCrowdAddress);
    alone.Send(request);
    std::this_thread::sleep_for(options.limits.idleWhenCrowded + 200ms);
    EXPECT_GT(alone.Answer(5s).size(), kLargeFileSize);

    // Four answers, one in each thread, that are never read, or read steadily but so slowly that
    // they would hold their threads for forty seconds.
    for (const bool isSteady : {false, true}) {
        SCOPED_TRACE(isSteady ? "steady readers" : "readers that take nothing");
        std::vector<RawClient> readers;
        for (const std::string& from : Addresses(3, 4))
            readers.emplace_back(options.port, from.c_str()).Send(request);
        std::atomic<bool> isDone = false;
        std::thread taker([&] {
            while (!isDone) {
                if (isSteady)
                    for (RawClient& reader : readers) reader.Take(64 << 10);
                std::this_thread::sleep_for(100ms);
            }
        });
        std::this_thread::sleep_for(100ms);
        ExpectQuickPings(ann, 1s);
        isDone = true;
        taker.join();
    }
}

TEST_F(Connections, TheAnswersLongestInHandAreDroppedOnceTheAnswersTakeTooMuch) {
    // Room for two answers of about 1.4 MB, of which the system holds little on its way.
    options.limits.answersInHand = 3 << 20;
    options.limits.sendBuffer = 64 << 10;
    Start();
    WirePlayer ann = Join("ann");
    ann.Call<DataSet>(fmt::format("data {{key: 'big' value: '{}'}}", std::string(1 << 20, 'x')));
    ASSERT_EQ(ann.code, OK);
    DataGet::Up up;
    up.add_module("big");
    const auto request = [&] {
        const std::string body = ann.Sign({"DataGet", up.SerializeAsString()}).ToJson();
        return fmt::format("{}Content-Length: {}\r\n\r\n{}", kStartOfPost, body.size(), body);
    };
    // Four readers, from addresses of their own, that take nothing for a while: the server has
    // threads to spare.
    std::vector<RawClient> readers;
    for (const std::string& from : Addresses(2, 4)) {
        readers.emplace_back(options.port, from.c_str()).Send(request());
        std::this_thread::sleep_for(200ms);
    }
    std::vector<size_t> sizes;
    for (RawClient& reader : readers) sizes.push_back(reader.Answer().size());
    EXPECT_LT(sizes[0], 1 << 20);
    EXPECT_LT(sizes[1], 1 << 20);
    EXPECT_GT(sizes[2], (4 << 20) / 3) << "the text of the whole save";
    EXPECT_EQ(sizes[3], sizes[2]);
}

TEST_F(Connections, TheBodiesComingInHoldTheirBytesAllToldAndEachHasItsFirstFewAtOnce) {
    // Bodies of unequal sizes, which the room fits by their bytes: none is of the room's size.
    options.limits.bodiesInHand = 1 << 20;
    options.limits.bodyWithoutRoom = 64 << 10;
    Start();
    WirePlayer ann = Join("ann");
    // A ping padded with blanks out to `bytes`, of which only `sent` are sent at once.
    const auto post = [&](const char* from, size_t bytes, size_t sent) {
        std::string body = ann.Sign({"Tick", ""}).ToJson();
        body.resize(bytes, ' ');
        RawClient client(options.port, from);
        client.Send(fmt::format("{}Content-Length: {}\r\n\r\n", kStartOfPost, bytes));
        client.Send(std::string_view(body).substr(0, sent));
        return std::pair(std::move(client), body.substr(sent));
    };
    const auto isServed = [&](const char* from, size_t bytes) {
        auto [client, rest] = post(from, bytes, bytes);
        return client.Answer().starts_with("HTTP/1.1 200");
    };
    // Holds 700 KiB, of which 636 count, and waits for the rest of its body.
    auto [waiting, rest] = post("127.0.0.2", 700 << 10, 650 << 10);
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(isServed("127.0.0.3", 300 << 10)) << "236 KiB more fit";
    EXPECT_FALSE(isServed("127.0.0.4", 600 << 10)) << "536 KiB more do not";
    // Its room grows by steps, 192 KiB of it before the last, which alone crosses the bound.
    EXPECT_FALSE(isServed("127.0.0.5", 500 << 10)) << "436 KiB more do not either";
    EXPECT_EQ(ann.Try<Tick>(), OK) << "a small request needs no room";
    waiting.Send(rest);
    EXPECT_TRUE(waiting.Answer().starts_with("HTTP/1.1 200"));
    EXPECT_TRUE(isServed("127.0.0.4", 600 << 10)) << "once the room is given back";
}

TEST_F(Connections, TheAnswersInHandAreBoundedByTheirBytesAllTold) {
    // Two answers of about 0.6 MB and then one of 1.4 MB, with room for 1.5 MiB: the large one
    // takes the room of both small ones.
    options.limits.answersInHand = 3 << 19;
    options.limits.sendBuffer = 64 << 10;
    Start();
    WirePlayer ann = Join("ann"), bob = Join("bob");
    const size_t small = SaveOf(ann, 450 << 10), large = SaveOf(bob, 1 << 20);
    std::vector<RawClient> readers;
    for (const auto& [from, player] : {std::pair{"127.0.0.2", &ann}, std::pair{"127.0.0.3", &ann},
                                       std::pair{"127.0.0.4", &bob}}) {
        readers.emplace_back(options.port, from).Send(SaveRequest(*player));
        std::this_thread::sleep_for(200ms);
    }
    std::vector<size_t> sizes;
    for (RawClient& reader : readers) sizes.push_back(reader.Answer().size());
    EXPECT_LT(sizes[0], small);
    EXPECT_LT(sizes[1], small);
    EXPECT_GT(sizes[2], large);
    // Those dropped do not end as a whole answer does.
    EXPECT_TRUE(readers[0].WasReset());
    EXPECT_TRUE(readers[1].WasReset());
    EXPECT_FALSE(readers[2].WasReset());
}

TEST_F(Connections, AReaderWhoKeepsUpKeepsItsAnswerWhileThoseWhoDawdleLoseTheirs) {
    // Room for two answers of about 1.4 MB.
    options.limits.answersInHand = 3 << 20;
    options.limits.sendBuffer = 64 << 10;
    Start();
    WirePlayer ann = Join("ann");
    const size_t save = SaveOf(ann, 1 << 20);
    // The first to come reads steadily; each of three after it takes nothing for a while.
    SteadyReader steady(options.port, "127.0.0.2", SaveRequest(ann));
    std::vector<RawClient> dawdlers;
    for (const std::string& from : Addresses(3, 3)) {
        std::this_thread::sleep_for(200ms);
        dawdlers.emplace_back(options.port, from.c_str()).Send(SaveRequest(ann));
    }
    EXPECT_GT(steady.Wait().size(), save);
    std::vector<size_t> sizes;
    for (RawClient& dawdler : dawdlers) sizes.push_back(dawdler.Answer().size());
    EXPECT_LT(sizes[0], save) << "the furthest behind";
    EXPECT_GT(sizes[2], save);
}

TEST_F(Connections, AnAnswerDroppedWhileItsReaderKeepsUpIsCutBetweenItsPiecesAndReset) {
    // Room for one answer of about 1.4 MB: the second takes the first one's.
    options.limits.answersInHand = 2 << 20;
    options.limits.sendBuffer = 64 << 10;
    Start();
    WirePlayer ann = Join("ann");
    const size_t save = SaveOf(ann, 1 << 20);
    // Its reader makes room more often than the server looks up from a wait for it, so the server
    // learns of the drop as it asks before its next piece, not while it waits.
    SteadyReader steady(options.port, "127.0.0.2", SaveRequest(ann));
    std::this_thread::sleep_for(300ms);
    RawClient later(options.port, "127.0.0.3");
    later.Send(SaveRequest(ann));
    EXPECT_GT(later.Answer().size(), save);
    EXPECT_LT(steady.Wait().size(), save);
    EXPECT_TRUE(steady.WasReset()) << "ended as a whole answer does";
}

TEST_F(Connections, WhileEveryThreadIsTakenAReaderWhoKeepsUpKeepsItsTurn) {
    options.limits.maxConnections = 4;
    constexpr size_t kSize = 2 << 20;
    const std::string request = ServeLargeFile(kSize);
    WirePlayer ann = Join("ann");
    // Readers who take nothing, opened again whenever they are dropped, beside one who takes
    // the file in about a second and a half, three times the time that a dawdler keeps its turn.
    const Crowd crowd(options.port, Addresses(3, 2), 4, Manner{request, {}, true});
    std::this_thread::sleep_for(300ms);
    SteadyReader steady(options.port, "127.0.0.2", request);
    ExpectQuickPings(ann, 1500ms);
    EXPECT_GT(steady.Wait().size(), kSize);
}

/// How many of this process's threads have lowered their priority below the process's own, which
/// a run under `nice` has raised for every thread alike.
size_t LoweredThreads() {
    // On Linux this is the niceness of the calling thread, the test's first, which the server
    // never lowers.
    const int own = getpriority(PRIO_PROCESS, 0);
    size_t lowered = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream file(task.path() / "stat");
        std::string stat;
        std::getline(file, stat);
        // The niceness is the 17th field after the thread's name, which may hold blanks.
        std::istringstream fields(stat.substr(stat.rfind(')') + 1));
        int nice = 0;
        std::string field;
        for (int i = 0; i < 16; ++i) fields >> field;
        fields >> nice;
        lowered += nice > own;
    }
    return lowered;
}

/// The lowered threads left once those that are ending have gone, which may take a moment after
/// they have handed their work on. Waits a second at most: far less than a thread that has served
/// a request stays for more, so one that serves at a lowered priority is still counted.
size_t LoweredThreadsOnceEnded() {
    const auto end = SteadyClock::now() + 1s;
    while (LoweredThreads() > 0 && SteadyClock::now() < end) std::this_thread::sleep_for(20ms);
    return LoweredThreads();
}

TEST_F(Connections, ALargeBodyIsReadAtALowerPriorityThanThePlayersRequests) {
    if (getpriority(PRIO_PROCESS, 0) >= 19) GTEST_SKIP() << "no thread can be nicer than this";
    WirePlayer ann = Join("ann");
    ASSERT_EQ(LoweredThreads(), 0u);
    {
        RawClient large(options.port, kCrowdAddress);
        large.Send(fmt::format("{}Content-Length: {}\r\n\r\n{}", kStartOfPost, 1 << 20,
                               std::string(200 << 10, ' ')));
        std::this_thread::sleep_for(200ms);
        EXPECT_EQ(ann.Try<Tick>(), OK);
        EXPECT_EQ(LoweredThreads(), 1u);
    }
    // Its thread, which could not raise it again, has ended with its connection, rather than
    // waiting for more work as other threads do.
    EXPECT_EQ(LoweredThreadsOnceEnded(), 0u);
    EXPECT_EQ(ann.Try<Tick>(), OK);
}

TEST_F(Connections, TheThreadThatTakesOverFromOneThatReadALargeBodyServesAtTheServersPriority) {
    if (getpriority(PRIO_PROCESS, 0) >= 19) GTEST_SKIP() << "no thread can be nicer than this";
    options.limits.maxConnections = 1;
    Start();
    WirePlayer ann = Join("ann");
    RawClient large(options.port, kCrowdAddress);
    large.Send(fmt::format("{}Content-Length: {}\r\n\r\n{}", kStartOfPost, 1 << 20,
                           std::string(200 << 10, ' ')));
    std::this_thread::sleep_for(200ms);
    ASSERT_EQ(LoweredThreads(), 1u);
    // The ping waits for the one thread, which drops the large body for it and then ends; the
    // thread that takes over serves the ping, and stays a while for more.
    EXPECT_EQ(ann.Try<Tick>(), OK);
    EXPECT_EQ(LoweredThreadsOnceEnded(), 0u);
}

/// What the heap holds for every thread, in its arenas and in blocks of their own.
double HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

TEST_F(Connections, EachSlowReaderHoldsItsAnswerOnceAndNotItsText) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer keeps a heap of its own";
#endif
    options.limits.sendBuffer = 64 << 10;
    Start();
    WirePlayer ann = Join("ann");
    constexpr size_t kSaveBytes = 1 << 20;
    ann.Call<DataSet>(fmt::format("data {{key: 'big' value: '{}'}}", std::string(kSaveBytes, 'x')));
    ASSERT_EQ(ann.code, OK);
    DataGet::Up up;
    up.add_module("big");
    const auto request = [&] {
        const std::string body = ann.Sign({"DataGet", up.SerializeAsString()}).ToJson();
        return fmt::format("{}Content-Length: {}\r\n\r\n{}", kStartOfPost, body.size(), body);
    };
    // Read whole once, so that what the server keeps between answers is in hand before.
    {
        RawClient first(options.port);
        first.Send(request());
        ASSERT_GT(first.Answer().size(), kSaveBytes);
    }
    const double before = HeapInUse();
    // Readers that take nothing, each of whom has had the start of their answer: it has been made.
    constexpr size_t kReaders = 8;
    std::vector<RawClient> readers;
    for (const std::string& from : Addresses(2, kReaders))
        readers.emplace_back(options.port, from.c_str()).Send(request());
    for (RawClient& reader : readers) ASSERT_TRUE(reader.HasAnswered(3s));
    const double each = (HeapInUse() - before) / kReaders / kSaveBytes;
    EXPECT_GT(each, 0.9) << "the answer's bytes, held until they are read";
    // Its text is a third larger, and a copy of it more again.
    EXPECT_LT(each, 1.1);
}

TEST_F(Connections, ThreadsThatWaitForWorkLeaveTheServerUncrowded) {
    options.limits.maxConnections = 4;
    Start();
    WirePlayer ann = Join("ann");
    // A thread for each, which waits a while for more once its connection has ended.
    {
        std::vector<RawClient> opened;
        for (int i = 2; i < 6; ++i)
            opened.emplace_back(options.port, fmt::format("127.0.0.{}", i).c_str());
        std::this_thread::sleep_for(100ms);
    }
    std::this_thread::sleep_for(300ms);
    // Slower than the server allows while every thread is in hand, and never silent for long.
    RawClient slow(options.port);
    const std::string ping = PingOf(ann);
    constexpr size_t kPieces = 6;
    for (size_t i = 0; i < kPieces; ++i) {
        const size_t from = i * ping.size() / kPieces, to = (i + 1) * ping.size() / kPieces;
        slow.Send(std::string_view(ping).substr(from, to - from));
        std::this_thread::sleep_for(200ms);
    }
    const std::string answer = slow.Answer();
    const size_t body = answer.find("\r\n\r\n");
    ASSERT_NE(body, std::string::npos);
    // A body cut short is answered too, as a request that cannot be read.
    EXPECT_EQ(ResponseVo::FromJson(answer.substr(body + 4)).value().code, OK);
}

TEST_F(Connections, AHeadOfTooManyLinesOrBytesIsCutOff) {
    WirePlayer ann = Join("ann");
    // A ping whose head has `lines` header lines and `bytes` bytes all told, its request line and
    // the blank line after it among them.
    const auto pingOf = [&](size_t lines, size_t bytes) {
        const std::string bare = PingOf(ann);
        const size_t bareBytes = bare.find("\r\n\r\n") + 4;
        const size_t bareLines = std::ranges::count(bare.substr(0, bareBytes), '\n') - 2;
        const size_t extraLines = lines - bareLines;
        const size_t extraBytes = bytes - bareBytes;
        std::string head;
        for (size_t i = 0; i < extraLines; ++i) {
            const size_t length = extraBytes / extraLines + (i < extraBytes % extraLines);
            // Of a line of `length` bytes, nine are its name and its ends.
            head += "X-Pad: " + std::string(length - 9, 'y') + "\r\n";
        }
        const std::string ping = PingOf(ann, head);
        EXPECT_EQ(ping.find("\r\n\r\n") + 4, bytes);
        return ping;
    };
    const size_t most = options.limits.maxHeaderLines, mostBytes = options.limits.maxHeadBytes;
    const struct {
        size_t lines, bytes;
        bool isServed;
    } cases[] = {
        {most, 2000, true},   {most + 1, 2000, false},   {2000, 30000, false},
        {8, mostBytes, true}, {8, mostBytes + 1, false}, {4, 30000, false},
    };
    for (const auto& [lines, bytes, isServed] : cases) {
        RawClient client(options.port);
        client.Send(pingOf(lines, bytes));
        EXPECT_EQ(client.Answer().starts_with("HTTP/1.1 200"), isServed) << lines << " " << bytes;
    }
    EXPECT_EQ(ann.Try<Tick>(), OK);
}

TEST_F(Connections, OneConnectionServesOneRequest) {
    WirePlayer ann = Join("ann");
    RawClient client(options.port);
    client.Send(PingOf(ann) + PingOf(ann));
    const std::string answer = client.Answer();
    size_t answers = 0;
    for (size_t at = answer.find("HTTP/1.1 "); at != std::string::npos;
         at = answer.find("HTTP/1.1 ", at + 1))
        ++answers;
    EXPECT_EQ(answers, 1u) << answer;
}

TEST_F(Connections, ABodyOfMoreThanFourMebibytesIsRefused) {
    WirePlayer ann = Join("ann");
    constexpr size_t kMost = 4 << 20;
    // A ping padded out with blanks, which its text may end with.
    const auto pingOf = [&](size_t bytes) {
        std::string body = ann.Sign({"Tick", ""}).ToJson();
        body.resize(bytes, ' ');
        return body;
    };
    EXPECT_EQ(ann.Post(pingOf(kMost)).code, OK);
    EXPECT_EQ(ann.Post(pingOf(kMost + 1)).code, PARAMETER_ERROR);

    // A body in chunks says its length only as it comes.
    const auto chunkedCode = [&](size_t bytes) {
        const std::string body = pingOf(bytes);
        const httplib::Result answer = httplib::Client(url).Post(
            "/game/handle",
            [&](size_t offset, httplib::DataSink& sink) {
                sink.write(body.data() + offset, std::min<size_t>(64 << 10, body.size() - offset));
                if (offset + (64 << 10) >= body.size()) sink.done();
                return true;
            },
            "application/json");
        const auto parsed = ResponseVo::FromJson(answer ? answer->body : "");
        return parsed ? parsed->code : RequestFail;
    };
    EXPECT_EQ(chunkedCode(kMost), OK);
    EXPECT_NE(chunkedCode(kMost + 1), OK);
    EXPECT_EQ(ann.Try<Tick>(), OK);
}

}  // namespace
