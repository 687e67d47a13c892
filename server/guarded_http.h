#pragma once

#include <atomic>
#include <memory>

#include <httplib.h>

#include "server/server_options.h"

typedef struct ssl_ctx_st SSL_CTX;

namespace server {

class AddressCounts;
class AnswersInHand;
class BodiesInHand;
class ConnectionThreads;

/// An HTTP server that a slow or endless client cannot hold up: each connection gets a thread of
/// its own and a deadline for its request, and a request head that runs on is cut off. One
/// address may hold only so many connections, and while every thread is in hand a silent or slow
/// connection is soon dropped, and a free thread goes to the address that holds fewest. With a
/// TLS context it speaks HTTPS, under the same deadlines.
class GuardedHttpServer : public httplib::Server {
public:
    /// Takes `tls` over; null means plain HTTP.
    GuardedHttpServer(const ConnectionLimits& limits, SSL_CTX* tls);
    ~GuardedHttpServer() override;

    /// Lets the system hold many connections that are yet to be taken up: the library's own few
    /// would turn honest clients away, to try again a second later, while a crowd comes in.
    /// Call it after binding.
    void WidenBacklog();

    /// Ends the connections in hand at once, so that stopping waits for none of them.
    void Abandon() { abandoned = true; }

    /// Counts the answer that a handler has made, of `bytes`, as held for its reader until the
    /// connection ends, or until the answers in hand take too much and it is furthest behind.
    void HoldAnswer(size_t bytes);

    /// Has the body of the request in hand hold `bytes` from now on, as it comes in, and waits
    /// for room for them among the bodies in hand. False once it has waited too long: the
    /// connection is then dropped.
    bool HoldBody(size_t bytes);
    /// Lets go of what the body of the request in hand held.
    void ReleaseBody();

private:
    /// Runs on the listening thread: takes the connection on, or closes it at once.
    bool process_and_close_socket(socket_t sock) override;
    void Serve(socket_t sock);

    const ConnectionLimits limits;
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> tls;
    std::unique_ptr<ConnectionThreads> threads;
    std::unique_ptr<AddressCounts> perAddress;
    std::unique_ptr<AnswersInHand> answers;
    std::unique_ptr<BodiesInHand> bodies;
    std::atomic<bool> abandoned = false;
};

}  // namespace server
