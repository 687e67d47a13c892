#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/ssl.h>

#include <set>
#include <thread>

#include "server_fixture.h"
#include "support/throwaway_certificate.h"

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;
using Kind = ThrowawayCertificate::Kind;

constexpr const char* kCrowdAddress = "127.0.0.2";

/// A socket connected to the server on loopback from `from`, any address of 127.0.0.0/8.
int ConnectFrom(int port, const char* from) {
    const int sock = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
    inet_pton(AF_INET, from, &address.sin_addr);
    EXPECT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return sock;
}

/// True once the server has hung up on `sock`, within `patience`; whatever it said is passed over.
bool ClosesWithin(int sock, std::chrono::milliseconds patience) {
    const auto end = SteadyClock::now() + patience;
    do {
        pollfd ready{.fd = sock, .events = POLLIN, .revents = 0};
        if (poll(&ready, 1, 20) <= 0) continue;
        char bytes[4096];
        if (recv(sock, bytes, sizeof bytes, 0) <= 0) return true;
    } while (SteadyClock::now() < end);
    return false;
}

/// A client's TLS, which offers whatever it is told to, however weak.
using Context = std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)>;
Context ClientContext() {
    Context context(SSL_CTX_new(TLS_client_method()), &SSL_CTX_free);
    SSL_CTX_set_security_level(context.get(), 0);
    return context;
}

/// A connection over TLS, for requests that no well-behaved client sends.
class TlsClient {
public:
    TlsClient(SSL_CTX* context, int port, const char* from = "127.0.0.1")
        : sock(ConnectFrom(port, from)), tls(SSL_new(context)) {
        SSL_set_fd(tls, sock);
    }
    TlsClient(const TlsClient&) = delete;
    ~TlsClient() {
        SSL_free(tls);
        close(sock);
    }

    bool Handshake() {
        if (SSL_connect(tls) != 1) return false;
        // From now on a read waits a moment at most, so that an answer is read for a while.
        const timeval wait{.tv_sec = 0, .tv_usec = 50'000};
        setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        return true;
    }
    std::string Suite() const { return SSL_get_cipher_name(tls); }

    void Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const int written = SSL_write(tls, bytes.data(), static_cast<int>(bytes.size()));
            if (written <= 0) return;
            bytes.remove_prefix(written);
        }
    }

    /// Whatever the server answers until it closes the connection, waiting `patience` at most.
    std::string Answer(std::chrono::milliseconds patience = 3s) {
        std::string answer;
        const auto end = SteadyClock::now() + patience;
        while (SteadyClock::now() < end) {
            char bytes[16 << 10];
            const int count = SSL_read(tls, bytes, sizeof bytes);
            if (count > 0) {
                answer.append(bytes, count);
                continue;
            }
            const int error = SSL_get_error(tls, count);
            if (error == SSL_ERROR_WANT_READ) continue;
            isReset = error == SSL_ERROR_SYSCALL && errno == ECONNRESET;
            break;
        }
        return answer;
    }

    /// True if the last answer ended with the connection reset, rather than closed as a whole
    /// answer is.
    bool WasReset() const { return isReset; }

    const int sock;

private:
    SSL* const tls;
    bool isReset = false;
};

/// The servers over HTTPS only, with a certificate of either kind.
class OverTls : public ServerFixture, public testing::WithParamInterface<Kind> {
protected:
    OverTls() : made(folder.Path(), GetParam()) {
        options.tlsCertificate = made.certificate;
        options.tlsKey = made.key;
        trusted = made.certificate.string();
        Start();
    }

    /// A suite of TLS 1.2 for the certificate's kind of key, from a pattern such as
    /// "ECDHE-{}-AES128-GCM-SHA256".
    std::string SuiteFor(const char* pattern) const {
        return fmt::format(fmt::runtime(pattern), GetParam() == Kind::Rsa ? "RSA" : "ECDSA");
    }

    /// The suite that a client agrees on with the server when it offers only `suites` in
    /// `version`; empty when the server turns the handshake down.
    std::string Agreed(int version, const std::string& suites) const {
        const Context context = ClientContext();
        SSL_CTX_set_min_proto_version(context.get(), version);
        SSL_CTX_set_max_proto_version(context.get(), version);
        const int known = version == TLS1_3_VERSION
                              ? SSL_CTX_set_ciphersuites(context.get(), suites.c_str())
                              : SSL_CTX_set_cipher_list(context.get(), suites.c_str());
        EXPECT_EQ(known, 1) << "the client has no " << suites;
        TlsClient client(context.get(), options.port);
        return client.Handshake() ? client.Suite() : "";
    }

    /// A ping whose head is padded out to `lines` header lines and `bytes` bytes all told, its
    /// request line and the blank line after it among them.
    static std::string PingOf(const WirePlayer& player, size_t lines, size_t bytes) {
        const auto ping = [&](const std::string& extraHead) {
            const std::string body = player.Sign({"Tick", ""}).ToJson();
            return fmt::format(
                "POST /game/handle HTTP/1.1\r\nHost: harbour\r\n{}Content-Type: "
                "application/json\r\nContent-Length: {}\r\n\r\n{}",
                extraHead, body.size(), body);
        };
        const std::string bare = ping("");
        const size_t bareBytes = bare.find("\r\n\r\n") + 4;
        const size_t bareLines = std::ranges::count(bare.substr(0, bareBytes), '\n') - 2;
        const size_t extraLines = lines - bareLines, extraBytes = bytes - bareBytes;
        std::string head;
        for (size_t i = 0; i < extraLines; ++i) {
            const size_t length = extraBytes / extraLines + (i < extraBytes % extraLines);
            // Of a line of `length` bytes, nine are its name and its ends.
            head += "X-Pad: " + std::string(length - 9, 'y') + "\r\n";
        }
        return ping(head);
    }

    bool IsServed(const std::string& request, const char* from = "127.0.0.1") {
        const Context context = ClientContext();
        TlsClient client(context.get(), options.port, from);
        if (!client.Handshake()) return false;
        client.Send(request);
        return client.Answer().starts_with("HTTP/1.1 200");
    }

    ThrowawayCertificate made;
};

INSTANTIATE_TEST_SUITE_P(Certificates, OverTls, testing::Values(Kind::Ecdsa, Kind::Rsa),
                         [](const testing::TestParamInfo<Kind>& info) {
                             return info.param == Kind::Rsa ? "Rsa" : "Ecdsa";
                         });

TEST_P(OverTls, OffersOnlyAuthenticatedEncryption) {
    const std::string aead[] = {SuiteFor("ECDHE-{}-AES128-GCM-SHA256"),
                                SuiteFor("ECDHE-{}-AES256-GCM-SHA384"),
                                SuiteFor("ECDHE-{}-CHACHA20-POLY1305")};
    for (const std::string& suite : aead) EXPECT_EQ(Agreed(TLS1_2_VERSION, suite), suite);
    for (const char* suite : {"TLS_AES_128_GCM_SHA256", "TLS_CHACHA20_POLY1305_SHA256"})
        EXPECT_EQ(Agreed(TLS1_3_VERSION, suite), suite);

    // Every other suite of TLS 1.2 that a client may offer, each offered alone, is turned down:
    // those with CBC, and all the rest.
    const Context all = ClientContext();
    ASSERT_EQ(SSL_CTX_set_cipher_list(all.get(), "ALL:COMPLEMENTOFALL"), 1);
    const std::set<std::string> taken(std::begin(aead), std::end(aead));
    STACK_OF(SSL_CIPHER)* suites = SSL_CTX_get_ciphers(all.get());
    int tried = 0;
    for (int i = 0; i < sk_SSL_CIPHER_num(suites); ++i) {
        const std::string name = SSL_CIPHER_get_name(sk_SSL_CIPHER_value(suites, i));
        if (name.starts_with("TLS_") || taken.contains(name)) continue;
        EXPECT_EQ(Agreed(TLS1_2_VERSION, name), "") << name;
        ++tried;
    }
    EXPECT_GT(tried, 50);
    EXPECT_EQ(Agreed(TLS1_2_VERSION, "ALL:COMPLEMENTOFALL:!AESGCM:!CHACHA20"), "");
}

TEST_P(OverTls, AHeadOfTooManyLinesOrBytesIsCutOff) {
    WirePlayer ann = Join("ann");
    const size_t most = options.limits.maxHeaderLines, mostBytes = options.limits.maxHeadBytes;
    const struct {
        size_t lines, bytes;
        bool isServed;
    } cases[] = {
        {most, 2000, true},   {most + 1, 2000, false},   {2000, 30000, false},
        {8, mostBytes, true}, {8, mostBytes + 1, false}, {4, 30000, false},
    };
    for (const auto& [lines, bytes, isServed] : cases)
        EXPECT_EQ(IsServed(PingOf(ann, lines, bytes)), isServed) << lines << " " << bytes;
    EXPECT_EQ(ann.Try<Tick>(), OK);
}

TEST_P(OverTls, ABodyOfMoreThanFourMebibytesIsRefusedAndOneConnectionServesOneRequest) {
    WirePlayer ann = Join("ann");
    constexpr size_t kMost = 4 << 20;
    std::string body = ann.Sign({"Tick", ""}).ToJson();
    body.resize(kMost, ' ');
    EXPECT_EQ(ann.Post(body).code, OK);
    body += ' ';
    EXPECT_EQ(ann.Post(body).code, PARAMETER_ERROR);

    const Context context = ClientContext();
    TlsClient client(context.get(), options.port);
    ASSERT_TRUE(client.Handshake());
    const std::string ping = PingOf(ann, 8, 1000);
    client.Send(ping + ping);
    const std::string answer = client.Answer();
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer;
    EXPECT_EQ(answer.find("HTTP/1.1 ", 1), std::string::npos) << answer;
}

TEST_P(OverTls, AHandshakeOrARequestThatTricklesOnIsCutOffAtItsDeadline) {
    options.limits.requestDeadline = 1s;
    Start();
    WirePlayer ann = Join("ann");
    const Context context = ClientContext();
    // The head of a record of the client's first handshake, which then never comes whole; a
    // silent socket; and a request that trickles in after the handshake.
    const int handshake = ConnectFrom(options.port, "127.0.0.1");
    send(handshake, "\x16\x03\x01\x02\x00", 5, MSG_NOSIGNAL);
    const int silent = ConnectFrom(options.port, "127.0.0.1");
    TlsClient request(context.get(), options.port);
    ASSERT_TRUE(request.Handshake());
    request.Send("POST /game/handle HTTP/1.1\r\nHost: harbour\r\n");

    const auto start = SteadyClock::now();
    bool isHandshakeClosed = false, isSilentClosed = false, isRequestClosed = false;
    while (SteadyClock::now() - start < 4s &&
           !(isHandshakeClosed && isSilentClosed && isRequestClosed)) {
        if (!isHandshakeClosed) send(handshake, "\x01", 1, MSG_NOSIGNAL);
        if (!isRequestClosed) request.Send("X");
        std::this_thread::sleep_for(100ms);
        const bool early = SteadyClock::now() - start < 900ms;
        for (auto [sock, closed] :
             {std::pair{handshake, &isHandshakeClosed}, std::pair{silent, &isSilentClosed},
              std::pair{request.sock, &isRequestClosed}})
            if (!*closed && ClosesWithin(sock, 0ms)) {
                EXPECT_FALSE(early) << "closed before its deadline";
                *closed = true;
            }
    }
    EXPECT_TRUE(isHandshakeClosed);
    EXPECT_TRUE(isSilentClosed);
    EXPECT_TRUE(isRequestClosed);
    close(handshake);
    close(silent);
    EXPECT_EQ(ann.Try<Tick>(), OK);
}

TEST_P(OverTls, WhileEveryThreadIsTakenSilentAndSlowHandshakesMakeRoom) {
    options.limits.maxConnections = 4;
    options.limits.idleWhenCrowded = 300ms;
    Start();
    WirePlayer ann = Join("ann");
    // Six sockets from addresses of their own take every thread and more: three never begin
    // their handshake, and three send the head of its first record and then a byte at a time.
    std::vector<int> silent, slow;
    for (int i = 2; i < 8; ++i)
        (i < 5 ? silent : slow)
            .push_back(ConnectFrom(options.port, fmt::format("127.0.0.{}", i).c_str()));
    for (int sock : slow) send(sock, "\x16\x03\x01\x02\x00", 5, MSG_NOSIGNAL);
    const auto end = SteadyClock::now() + 1500ms;
    for (int round = 0; SteadyClock::now() < end; ++round) {
        for (int sock : slow) send(sock, "\x01", 1, MSG_NOSIGNAL);
        const auto start = SteadyClock::now();
        EXPECT_EQ(ann.Try<Tick>(), OK) << "round " << round;
        EXPECT_LT(SteadyClock::now() - start, 1s) << "round " << round;
        std::this_thread::sleep_for(100ms);
    }
    for (int sock : silent) close(sock);
    for (int sock : slow) close(sock);
}

TEST_P(OverTls, AnAnswerThatIsNotTakenInTimeIsCutOff) {
    options.limits.requestDeadline = 500ms;
    options.limits.answerDeadline = 1000ms;
    // Larger than what the system holds on its way on loopback, so that the server waits for the
    // reader to take the rest.
    constexpr size_t kSize = 24 << 20;
    const std::filesystem::path content = folder.Path() / "content";
    std::filesystem::copy(options.contentDir, content, std::filesystem::copy_options::recursive);
    options.contentDir = content;
    WriteFileAtomically(options.contentDir / "large.bin", std::string(kSize, 'x'));
    Start();
    const Context context = ClientContext();
    const auto answerAfter = [&](std::chrono::milliseconds wait) {
        TlsClient client(context.get(), options.port);
        EXPECT_TRUE(client.Handshake());
        client.Send("GET /content/large.bin HTTP/1.1\r\nHost: harbour\r\n\r\n");
        std::this_thread::sleep_for(wait);
        const size_t size = client.Answer(5s).size();
        return std::pair(size, client.WasReset());
    };
    const auto [whole, isWholeReset] = answerAfter(0ms);
    EXPECT_GT(whole, kSize) << "the whole answer, read at once";
    EXPECT_FALSE(isWholeReset);
    // Cut short, it does not end as a whole one does, which a reader might take for all of it.
    const auto [cut, isCutReset] = answerAfter(2000ms);
    EXPECT_LT(cut, kSize) << "two seconds after its connection was taken up";
    EXPECT_TRUE(isCutReset);

    // Nor does an answer of the game's, which is written a piece at a time.
    WirePlayer ann = Join("ann");
    const size_t save = SaveOf(ann, 1 << 20);
    TlsClient reader(context.get(), options.port);
    ASSERT_TRUE(reader.Handshake());
    reader.Send(SaveRequest(ann));
    std::this_thread::sleep_for(2000ms);
    EXPECT_LT(reader.Answer(5s).size(), save);
    EXPECT_TRUE(reader.WasReset());
}

TEST_P(OverTls, AnAddressHoldsItsCapOfConnectionsAndHasEachBackWhenItEnds) {
    WirePlayer ann = Join("ann");
    const Context context = ClientContext();
    const std::string ping = PingOf(ann, 8, 1000);
    // Places that come back from connections that failed their handshake, that never began it
    // and that were served.
    for (int i = 0; i < 40; ++i) {
        const int refused = ConnectFrom(options.port, kCrowdAddress);
        send(refused, "not a handshake", 15, MSG_NOSIGNAL);
        EXPECT_TRUE(ClosesWithin(refused, 1s)) << i;
        close(refused);
        close(ConnectFrom(options.port, kCrowdAddress));
        ASSERT_TRUE(IsServed(ping, kCrowdAddress)) << i;
    }

    std::this_thread::sleep_for(100ms);
    std::vector<int> held;
    for (size_t i = 0; i < options.limits.maxPerAddress; ++i)
        held.push_back(ConnectFrom(options.port, kCrowdAddress));
    const int onTooMany = ConnectFrom(options.port, kCrowdAddress);
    // Connections are taken up in the order in which they came, so once this one is closed every
    // one before it has been counted.
    EXPECT_TRUE(ClosesWithin(onTooMany, 1s));
    close(onTooMany);
    for (int sock : held) EXPECT_FALSE(ClosesWithin(sock, 0ms));
    EXPECT_EQ(ann.Try<Tick>(), OK) << "another address is served";

    close(held.back());
    held.pop_back();
    // The server hands a connection's place back a moment after the connection ends.
    const auto end = SteadyClock::now() + 2s;
    bool isServed = false;
    while (!isServed && SteadyClock::now() < end) isServed = IsServed(ping, kCrowdAddress);
    EXPECT_TRUE(isServed);
    for (int sock : held) close(sock);
}

}  // namespace
