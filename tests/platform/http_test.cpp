/*
 * Checks the Http client against small local servers that run on threads of their own. Requests
 * are queued from the test's thread, and their completions arrive there when Pump or Settle is
 * called, each adding a line to `heard`. With lockstep on, one Pump waits for the answers to what
 * was asked before it; with it off, Pump returns at once and Settle waits for the rest. Lockstep,
 * time-out and trusted certificate belong to Http as a whole, so each test must leave them as it
 * found them.
 */
#include "platform/http.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/ssl.h>

#include <future>
#include <thread>

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/owner.h"
#include "support/scripted_server.h"
#include "support/throwaway_certificate.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::StartsWith;

class HttpTest : public testing::Test {
protected:
    // Puts the shared settings back even when an assertion has ended the test early.
    ~HttpTest() override {
        Http::SetLockstep(false);
        Http::SetTimeOut(Http::kDefaultTimeOut);
    }

    // The text follows "ok " or "failed " directly, so an empty body is noted as "ok " with its
    // space. The completion holds a pointer to the fixture and must not run after it is gone.
    Http::Completion Note() {
        return [this](bool ok, const std::string& text) {
            heard.push_back((ok ? "ok " : "failed ") + text);
        };
    }

    // A completion runs only while the owner given with its request is alive.
    Owner owner;
    std::vector<std::string> heard;
};

TEST_F(HttpTest, DeliversBodiesWholeAndErrorStatusesAsFailures) {
    const ScriptedServer server([](const httplib::Request& request, httplib::Response& response) {
        response.status = request.path == "/missing" ? 404 : 200;
        // Echoes the header and the body, so one answer shows that both arrived.
        response.set_content(request.get_header_value("X-Note") + request.body, "text/plain");
    });
    // The length is given because the constructor would otherwise stop at the zero byte and keep
    // just "a".
    const std::string binary("a\0b", 3);
    Http::SetLockstep(true);
    Http::Post(&owner, server.url, binary, {"X-Note: hello"}, Note());
    Http::Post(&owner, server.url, "", {}, Note());
    Http::Get(&owner, server.url + "/missing", Note());
    // A scheme other than the web's has to be refused even where the file exists and can be read.
    Http::Get(&owner, "file:///etc/passwd", Note());
    Http::Pump();
    EXPECT_THAT(heard, ElementsAre("ok hello" + binary, "ok ", StartsWith("failed "),
                                   StartsWith("failed ")));
}

/// Answers one request with a head that says `promised` bytes and a body of `sent`, and then ends
/// the connection as a whole answer is ended, over TLS too when it is given a certificate.
class OneAnswerServer {
public:
    // The socket listens before the constructor returns, so a client can connect even before the
    // thread reaches accept.
    OneAnswerServer(size_t promised, size_t sent, const ThrowawayCertificate* certificate)
        : listener(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        bind(listener, reinterpret_cast<sockaddr*>(&address), size);
        listen(listener, 1);
        // Port 0 let the system choose a free port; this reads back which one it was, for the
        // address.
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("{}://127.0.0.1:{}/", certificate ? "https" : "http",
                          ntohs(address.sin_port));
        if (certificate) {
            tls = SSL_CTX_new(TLS_server_method());
            SSL_CTX_use_certificate_file(tls, certificate->certificate.c_str(), SSL_FILETYPE_PEM);
            SSL_CTX_use_PrivateKey_file(tls, certificate->key.c_str(), SSL_FILETYPE_PEM);
        }
        // Started last, because the thread reads `listener` and `tls`, which must be set by then.
        server = std::thread([=, this] {
            const int sock = accept(listener, nullptr, nullptr);
            SSL* connection = tls ? SSL_new(tls) : nullptr;
            if (connection) SSL_set_fd(connection, sock);
            if (!connection || SSL_accept(connection) == 1) {
                const auto send = [&](std::string_view bytes) {
                    if (connection)
                        SSL_write(connection, bytes.data(), static_cast<int>(bytes.size()));
                    else
                        ::send(sock, bytes.data(), bytes.size(), MSG_NOSIGNAL);
                };
                std::string request;
                char bytes[4096];
                // Reads up to the blank line that ends the head. Closing a socket with unread
                // bytes could reset the connection, and the client would then see a broken
                // transfer where a short one is meant.
                while (request.find("\r\n\r\n") == std::string::npos) {
                    const int count = connection
                                          ? SSL_read(connection, bytes, sizeof bytes)
                                          : static_cast<int>(recv(sock, bytes, sizeof bytes, 0));
                    if (count <= 0) break;
                    request.append(bytes, count);
                }
                send(fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", promised));
                send(std::string(sent, 'x'));
                // Tells the client that the TLS stream ends here on purpose. A missing byte then
                // shows only in the count, not in a connection cut off.
                if (connection) SSL_shutdown(connection);
            }
            if (connection) SSL_free(connection);
            ::shutdown(sock, SHUT_RDWR);
            close(sock);
        });
    }
    // Waits for the one connection to be served, so a request must have been made or accept would
    // block here for ever. The listener and the TLS context go after the thread that uses them.
    ~OneAnswerServer() {
        server.join();
        close(listener);
        if (tls) SSL_CTX_free(tls);
    }

    std::string url;

private:
    const int listener;
    SSL_CTX* tls = nullptr;
    std::thread server;
};

TEST_F(HttpTest, AnAnswerShorterThanItsHeadSaysIsAFailureOverHttpsToo) {
    const TemporaryFolder folder;
    const ThrowawayCertificate certificate(folder.Path());
    Http::TrustOnly(certificate.certificate.string());
    // Four rounds: 1000 and 999 bytes of a promised 1000, first over plain HTTP and then over TLS.
    for (const ThrowawayCertificate* over : {(const ThrowawayCertificate*)nullptr, &certificate})
        for (const size_t sent : {1000, 999}) {
            const OneAnswerServer server(1000, sent, over);
            Http::Get(&owner, server.url, Note());
            // The answer must be in before the server's destructor ends this round.
            Http::Settle();
        }
    Http::TrustOnly("");
    EXPECT_THAT(heard, ElementsAre("ok " + std::string(1000, 'x'), StartsWith("failed "),
                                   "ok " + std::string(1000, 'x'), StartsWith("failed ")));
}

TEST_F(HttpTest, ASilentServerBlocksNoFrameAndEndsInAFailure) {
    std::promise<void> release;
    const ScriptedServer server(
        [released = release.get_future().share()](auto&, auto&) { released.wait(); });
    // Short enough for the test, and the one thing that can end the request, as the handler is
    // released after Settle.
    Http::SetTimeOut(300ms);
    Http::Post(&owner, server.url, "", {}, Note());
    Http::Pump();
    EXPECT_FALSE(Http::IsIdle());
    Http::Settle();
    // Lets the handler return before the server is destroyed; a handler still waiting would hold
    // up its end.
    release.set_value();
    EXPECT_THAT(heard, ElementsAre(StartsWith("failed ")));
}

TEST_F(HttpTest, AnUploadOutlivesItsOwnerButItsCompletionDoesNot) {
    // Atomic because the handler counts on a server thread.
    std::atomic<int> received = 0;
    const ScriptedServer server([&](auto&, auto&) { ++received; });
    // The owner is gone as soon as this statement ends, before anything has been delivered.
    Http::Post(std::make_unique<Owner>().get(), server.url, "", {}, Note());
    Http::Settle();
    EXPECT_EQ(received, 1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(HttpTest, InLockstepAnswersKeepTheirOrderAndAFollowUpWaitsAFrame) {
    const ScriptedServer server([](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/slow") std::this_thread::sleep_for(50ms);
        response.set_content(request.path, "text/plain");
    });
    Http::SetLockstep(true);
    // This completion asks for "/later" in the middle of the first Pump, which must not deliver it
    // too. "/slow" comes before "/fast" although its answer takes 50 ms longer.
    Http::Get(&owner, server.url + "/",
              [&](auto&&...) { Http::Get(&owner, server.url + "/later", Note()); });
    Http::Get(&owner, server.url + "/slow", Note());
    Http::Get(&owner, server.url + "/fast", Note());
    Http::Pump();
    EXPECT_THAT(heard, ElementsAre("ok /slow", "ok /fast"));
    Http::Pump();
    EXPECT_EQ(heard.back(), "ok /later");
}

TEST_F(HttpTest, HoweverManyTransfersAreAskedForOnlySixteenConnect) {
    // A socket that never accepts: its backlog counts the connections made to it.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    // The backlog of 128 leaves room for all 40, so it is not the queue that holds the number
    // down.
    ASSERT_EQ(listen(listener, 128), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));

    Http::SetTimeOut(2s);
    for (int i = 0; i < 40; ++i) Http::Post(&owner, url, "", {}, Note());
    // Twenty frames of 10 ms give a 17th connection 200 ms to show itself, far less than the
    // time-out of 2 s, which would free places for others.
    for (int frame = 0; frame < 20; ++frame) {
        Http::Pump();
        std::this_thread::sleep_for(10ms);
    }
    // With nothing left in the queue accept now fails instead of blocking, and that ends the
    // counting loop.
    fcntl(listener, F_SETFL, O_NONBLOCK);
    int connected = 0;
    for (int peer; (peer = accept(listener, nullptr, nullptr)) >= 0; ++connected) close(peer);
    EXPECT_EQ(connected, 16);
    // With the listener gone, the transfers still waiting for a place are refused quickly instead
    // of timing out in turn.
    close(listener);
    Http::Settle();
    // Each of the 40 still gets its completion, whether it connected or not.
    EXPECT_EQ(heard.size(), 40u);
}

}  // namespace
