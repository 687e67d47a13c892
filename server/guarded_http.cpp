#include "server/guarded_http.h"

#include <fcntl.h>
#include <linux/sockios.h>
#include <netdb.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#include <deque>
#include <thread>
#include <unordered_map>

#include <openssl/ssl.h>

namespace server {
namespace {

using SteadyClock = std::chrono::steady_clock;
using std::chrono::milliseconds;

/// How often a waiting connection looks up to see whether the server is stopping.
constexpr milliseconds kStopCheck{100};
/// A thread that has served a connection waits this long for the next before it ends.
constexpr milliseconds kLinger{2000};
constexpr size_t kReadChunk = 4096;
/// Of the connections that wait for a thread, so many of the longest waiting at most are looked
/// at for one from an address that has none in hand.
constexpr size_t kNewcomersLookedAt = 256;
/// How much nicer than the server a thread that serves a large request is, up to the nicest of all.
constexpr int kLoweredBy = 10;
constexpr int kNicest = 19;
/// Whether this thread has lowered its priority, for the large request that it serves.
thread_local bool isThreadLowered = false;
/// How often a body that waits for room looks again.
constexpr milliseconds kRoomCheck{10};

/// What the reader of a socket has taken of what was written to it: the rest is still on its way.
size_t TakenOf(int sock, size_t written) {
    int onItsWay = 0;
    if (ioctl(sock, SIOCOUTQ, &onItsWay) != 0) return written;
    return written - std::min(written, static_cast<size_t>(onItsWay));
}

/// Lowers this thread's priority below the server's own, which may be lowered already, as when
/// the server runs under `nice`: what counts is that the players' requests go first.
void LowerThisThread() {
    const auto thread = static_cast<id_t>(gettid());
    errno = 0;
    const int own = getpriority(PRIO_PROCESS, thread);
    if (errno == 0) setpriority(PRIO_PROCESS, thread, std::min(own + kLoweredBy, kNicest));
    isThreadLowered = true;
}

/// How far a reader is behind `pace`, bytes a second, since `began`: below zero while it keeps
/// ahead of it.
double BehindPace(size_t taken, SteadyClock::time_point began, SteadyClock::time_point now,
                  size_t pace) {
    const double seconds = std::chrono::duration<double>(now - began).count();
    return seconds * static_cast<double>(pace) - static_cast<double>(taken);
}

}  // namespace

/// A thread for each connection in hand, up to a bound, so that a connection that dawdles holds
/// up nobody else's. Threads end when there is nothing to do, so an idle server has none but the
/// one that starts threads in place of those that lowered their priority. A thread that comes
/// free takes up the connection of the address that has the fewest in hand, the longest waiting
/// of them, so that a crowd from a few addresses does not keep everyone else's behind its own.
class ConnectionThreads {
public:
    /// Made on a thread of the server's own priority, which every thread that it starts takes on.
    explicit ConnectionThreads(size_t most) : state(std::make_shared<State>()) {
        state->most = most;
        starter = std::thread([state = state] { StartInPlaceOfLowered(state); });
    }
    ~ConnectionThreads() {
        {
            const std::scoped_lock lock(state->mutex);
            state->isClosed = true;
        }
        state->handedOn.notify_all();
        starter.join();
    }
    ConnectionThreads(const ConnectionThreads&) = delete;
    ConnectionThreads& operator=(const ConnectionThreads&) = delete;

    void Add(std::string address, std::function<void()> task) {
        const std::scoped_lock lock(state->mutex);
        state->waiting.push_back({std::move(address), std::move(task), SteadyClock::now()});
        if (state->waiting.size() <= state->idle)
            state->wake.notify_one();
        else if (state->live < state->most)
            Spawn(state);
    }

    /// Runs what is waiting, and returns once every thread has ended.
    void Stop() {
        std::unique_lock lock(state->mutex);
        state->stopping = true;
        state->wake.notify_all();
        state->done.wait(lock, [this] { return state->live == 0; });
    }

    /// True while a new connection would wait for a thread.
    bool IsCrowded() const {
        const std::scoped_lock lock(state->mutex);
        return !state->waiting.empty() || (state->live == state->most && state->idle == 0);
    }

    /// True once a connection from an address that has none in hand has waited this long for a
    /// thread: the crowd's own connections wait their turns among themselves.
    bool HasNewcomerWaited(milliseconds wait) const {
        const std::scoped_lock lock(state->mutex);
        const auto now = SteadyClock::now();
        // Connections are taken up out of turn, but those that came first are still the
        // longest waiting. A few hundred of them are enough to tell.
        size_t looked = 0;
        for (const Waiting& waiting : state->waiting) {
            if (now - waiting.since < wait || ++looked > kNewcomersLookedAt) return false;
            if (!state->inHand.contains(waiting.address)) return true;
        }
        return false;
    }

private:
    struct Waiting {
        std::string address;
        std::function<void()> task;
        SteadyClock::time_point since;
    };

    struct State {
        std::mutex mutex;
        std::condition_variable wake, done, handedOn;
        std::deque<Waiting> waiting;
        /// By address, of those that have any.
        std::unordered_map<std::string, size_t> inHand;
        size_t most = 0, live = 0, idle = 0;
        /// Threads that lowered their priority and ended with connections waiting, whose places
        /// in `live` are kept for the threads to be started in their stead.
        size_t toStart = 0;
        bool stopping = false, isClosed = false;

        /// Takes the next connection up; there must be one waiting.
        Waiting TakeNext() {
            auto next = waiting.begin();
            size_t fewest = SIZE_MAX;
            for (auto it = waiting.begin(); it != waiting.end() && fewest > 0; ++it) {
                const auto found = inHand.find(it->address);
                const size_t count = found == inHand.end() ? 0 : found->second;
                if (count < fewest) {
                    fewest = count;
                    next = it;
                }
            }
            Waiting taken = std::move(*next);
            waiting.erase(next);
            ++inHand[taken.address];
            return taken;
        }

        void Done(const std::string& address) {
            const auto found = inHand.find(address);
            if (--found->second == 0) inHand.erase(found);
        }
    };

    /// Each thread holds the state, which may outlive the pool by the moment that the last
    /// thread takes to leave it. Called with the state's lock held.
    static void Spawn(const std::shared_ptr<State>& state) {
        ++state->live;
        Launch(state);
    }

    /// A new thread takes on the priority of the one that starts it, and one that has lowered
    /// its priority cannot raise it again: the threads that take over from those are started
    /// here, at the server's own, or they would serve the players' requests at the crowd's.
    static void StartInPlaceOfLowered(const std::shared_ptr<State>& state) {
        std::unique_lock lock(state->mutex);
        for (;;) {
            state->handedOn.wait(lock, [&] { return state->toStart > 0 || state->isClosed; });
            if (state->toStart == 0) return;
            --state->toStart;
            Launch(state);
        }
    }

    /// Starts a thread whose place in `live` is counted already. Called with the state's lock
    /// held.
    static void Launch(const std::shared_ptr<State>& state) {
        std::thread([state = state] {
            std::unique_lock lock(state->mutex);
            for (;;) {
                if (state->waiting.empty()) {
                    if (state->stopping) break;
                    ++state->idle;
                    const bool hasWork = state->wake.wait_for(
                        lock, kLinger, [&] { return !state->waiting.empty() || state->stopping; });
                    --state->idle;
                    if (!hasWork) break;
                    continue;
                }
                Waiting next = state->TakeNext();
                lock.unlock();
                next.task();
                lock.lock();
                state->Done(next.address);
                // A thread cannot raise its priority again once it has lowered it: it makes way
                // for a new one, which keeps its place.
                if (isThreadLowered) {
                    if (state->waiting.empty()) break;
                    ++state->toStart;
                    state->handedOn.notify_one();
                    return;
                }
            }
            if (--state->live == 0) state->done.notify_all();
        }).detach();
    }

    std::shared_ptr<State> state;
    std::thread starter;
};

/// How many connections each address has in hand or waiting, so that one address cannot take
/// every thread, however fast it opens connections again.
class AddressCounts {
public:
    bool TryTake(const std::string& address, size_t most) {
        const std::scoped_lock lock(mutex);
        size_t& count = counts[address];
        if (count >= most) return false;
        ++count;
        return true;
    }

    void Release(const std::string& address) {
        const std::scoped_lock lock(mutex);
        const auto found = counts.find(address);
        if (found != counts.end() && --found->second == 0) counts.erase(found);
    }

private:
    std::mutex mutex;
    std::unordered_map<std::string, size_t> counts;
};

/// The answers that connections hold for their readers, and what they take. When they take too
/// much, those whose readers are furthest behind a pace go first: by what each has taken for its
/// time, not by age, so that a reader who keeps up keeps its answer however many dawdlers come
/// after it.
class AnswersInHand {
public:
    struct Held {
        size_t bytes = 0;
        int sock = -1;
        SteadyClock::time_point began;
        /// What the connection has written of it.
        std::atomic<size_t> written = 0;
        std::atomic<bool> isDropped = false;
    };

    /// Holds an answer that is to be written to `sock`, and has others dropped while all of them
    /// take more than `most`.
    std::shared_ptr<Held> Hold(size_t bytes, int sock, size_t most, size_t pace) {
        auto held = std::make_shared<Held>();
        held->bytes = bytes;
        held->sock = sock;
        held->began = SteadyClock::now();
        const std::scoped_lock lock(mutex);
        answers.push_back(held);
        total += bytes;
        if (total <= most) return held;
        // Each socket stays open while its answer is held, so its queue can be asked about.
        const auto now = SteadyClock::now();
        std::vector<std::pair<double, size_t>> behind;
        for (size_t i = 0; i + 1 < answers.size(); ++i) {
            const Held& other = *answers[i];
            behind.emplace_back(
                BehindPace(TakenOf(other.sock, other.written), other.began, now, pace), i);
        }
        // The furthest behind first, and of those as far behind, the oldest.
        std::ranges::stable_sort(behind, std::greater{}, &std::pair<double, size_t>::first);
        std::vector<bool> isDropped(answers.size());
        for (const auto& [distance, i] : behind) {
            if (total <= most) break;
            answers[i]->isDropped = true;
            total -= answers[i]->bytes;
            isDropped[i] = true;
        }
        std::erase_if(answers, [&, i = size_t(0)](const auto&) mutable { return isDropped[i++]; });
        return held;
    }

    void Release(const std::shared_ptr<Held>& held) {
        const std::scoped_lock lock(mutex);
        const auto found = std::ranges::find(answers, held);
        if (found == answers.end()) return;
        total -= held->bytes;
        answers.erase(found);
    }

private:
    std::mutex mutex;
    std::vector<std::shared_ptr<Held>> answers;
    size_t total = 0;
};

/// What the bodies of the requests coming in take, all told.
class BodiesInHand {
public:
    bool TryTake(size_t bytes, size_t most) {
        const std::scoped_lock lock(mutex);
        if (total + bytes > most) return false;
        total += bytes;
        return true;
    }

    void Give(size_t bytes) {
        if (bytes == 0) return;
        {
            const std::scoped_lock lock(mutex);
            total -= bytes;
        }
        freed.notify_all();
    }

    /// Returns once some room has been given back, or after `wait`.
    void WaitForRoom(milliseconds wait) {
        std::unique_lock lock(mutex);
        freed.wait_for(lock, wait);
    }

private:
    std::mutex mutex;
    std::condition_variable freed;
    size_t total = 0;
};

namespace {

/// Runs what the library hands over on its listening thread, where the server only sorts each new
/// connection out: one that it turns away costs no thread.
class OnTheListener : public httplib::TaskQueue {
public:
    explicit OnTheListener(ConnectionThreads& threads) : threads(threads) {}

    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override { threads.Stop(); }

private:
    ConnectionThreads& threads;
};

/// The numeric address of a socket's other end or its own, and the port.
bool NameOf(int (*name)(int, sockaddr*, socklen_t*), int sock, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    char host[NI_MAXHOST];
    char service[NI_MAXSERV];
    if (name(sock, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host, sizeof host, service,
                    sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return false;
    ip = host;
    port = std::atoi(service);
    return true;
}

/// One connection, read and written under its deadlines. Until the blank line that ends the
/// request's head, it counts lines and bytes, and fails once they pass their bounds.
class GuardedStream : public httplib::Stream {
public:
    GuardedStream(int socket, SSL* tls, const ConnectionLimits& limits,
                  const ConnectionThreads& threads, AnswersInHand& answers, BodiesInHand& bodies,
                  const std::atomic<bool>& abandoned)
        : sock(socket),
          tls(tls),
          limits(limits),
          threads(threads),
          answers(answers),
          bodies(bodies),
          abandoned(abandoned),
          takenUp(SteadyClock::now()),
          lastHeard(takenUp),
          requestEnd(takenUp + limits.requestDeadline),
          answerEnd(requestEnd + limits.answerDeadline) {}
    ~GuardedStream() override {
        if (answer) answers.Release(answer);
        ReleaseBody();
    }
    GuardedStream(const GuardedStream&) = delete;
    GuardedStream& operator=(const GuardedStream&) = delete;

    void HoldAnswer(size_t bytes) {
        if (answer) answers.Release(answer);
        answer = answers.Hold(bytes, sock, limits.answersInHand, limits.paceWhenCrowded);
        answer->written = written;
    }

    bool HoldBody(size_t bytes) {
        const size_t counted = bytes - std::min(bytes, limits.bodyWithoutRoom);
        // Reading, decrypting and checking a large body takes a while: while a crowd of them
        // keeps every core busy, the small requests of players go first.
        if (counted > 0 && !isThreadLowered) LowerThisThread();
        while (counted > bodyHeld) {
            if (bodies.TryTake(counted - bodyHeld, limits.bodiesInHand)) {
                bodyHeld = counted;
                break;
            }
            // Bodies that hold some room and wait for more could wait on one another for ever,
            // were they not dropped in the end.
            if (IsPast(std::min(requestEnd, takenUp + limits.slowWhenCrowded))) {
                isCut = true;
                return false;
            }
            bodies.WaitForRoom(kRoomCheck);
        }
        return true;
    }

    void ReleaseBody() { bodies.Give(std::exchange(bodyHeld, 0)); }

    bool Handshake() {
        for (;;) {
            const int result = SSL_accept(tls);
            if (result == 1) return true;
            if (!WaitAsTlsAsks(SSL_get_error(tls, result))) return false;
        }
    }

    bool is_readable() const override { return next < filled || WaitToRead(); }
    /// Asked before each piece of the game's answers, which are given up on when told no, so
    /// the answer is cut short here too.
    bool is_writable() const override {
        if (WaitToWrite()) return true;
        isCut = true;
        return false;
    }

    ssize_t read(char* bytes, size_t size) override {
        if (next == filled && !Fill()) return -1;
        if (next == filled) return 0;
        const size_t count = std::min(size, filled - next);
        std::copy_n(buffer + next, count, bytes);
        next += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override {
        const ssize_t count = isCut ? -1 : Write(bytes, size);
        if (count < 0) isCut = true;
        return count;
    }

    /// True once the answer has been cut short.
    bool IsCut() const { return isCut; }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        NameOf(&getpeername, sock, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        NameOf(&getsockname, sock, ip, port);
    }
    socket_t socket() const override { return sock; }

private:
    /// Reads what has come, waiting for it until the request's deadline. False on a failure,
    /// a deadline passed or a head that runs on; an end of the stream leaves the buffer empty.
    bool Fill() {
        next = filled = 0;
        for (;;) {
            // A client that sends a byte now and then always has one waiting.
            if (IsPast(requestEnd)) return false;
            ssize_t count;
            if (tls) {
                const int result = SSL_read(tls, buffer, sizeof buffer);
                if (result > 0) {
                    count = result;
                } else {
                    const int error = SSL_get_error(tls, result);
                    if (error == SSL_ERROR_ZERO_RETURN) return true;
                    if (!WaitAsTlsAsks(error)) return false;
                    continue;
                }
            } else {
                count = recv(sock, buffer, sizeof buffer, 0);
                if (count == 0) return true;
                if (count < 0) {
                    if (!IsRetry() || !WaitToRead()) return false;
                    continue;
                }
            }
            lastHeard = SteadyClock::now();
            filled = static_cast<size_t>(count);
            return IsHeadWithinBounds();
        }
    }

    bool IsHeadWithinBounds() {
        for (size_t i = next; i < filled && !isHeadDone; ++i) {
            ++headBytes;
            const char byte = buffer[i];
            if (byte == '\n') {
                // The blank line that ends the head is none of its lines.
                isHeadDone = lineBytes == 0;
                headLines += isHeadDone ? 0 : 1;
                lineBytes = 0;
            } else if (byte != '\r') {
                ++lineBytes;
            }
        }
        // The request line is one of the lines too.
        return headLines <= limits.maxHeaderLines + 1 && headBytes <= limits.maxHeadBytes;
    }

    bool IsPast(SteadyClock::time_point end) const {
        return abandoned || SteadyClock::now() >= end;
    }

    static bool IsRetry() { return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR; }

    /// Waits for the request's next bytes until its deadline or, while every thread is in hand,
    /// until the client has been silent too long or its request has been too long in coming:
    /// then a connection that would send its request at once is waiting for the thread.
    bool WaitToRead() const {
        for (;;) {
            const auto now = SteadyClock::now();
            if (threads.IsCrowded() && (now - lastHeard >= limits.idleWhenCrowded ||
                                        now - takenUp >= limits.slowWhenCrowded))
                return false;
            if (Wait(POLLIN, std::min(requestEnd, now + kStopCheck))) return true;
            if (IsPast(requestEnd)) return false;
        }
    }

    ssize_t Write(const char* bytes, size_t size) {
        for (;;) {
            if (IsPast(answerEnd)) return -1;
            if (tls) {
                const int written = SSL_write(tls, bytes, static_cast<int>(size));
                if (written > 0) return Taken(written);
                const int error = SSL_get_error(tls, written);
                if (!(error == SSL_ERROR_WANT_WRITE ? WaitToWrite() : WaitFor(error, answerEnd)))
                    return -1;
            } else {
                const ssize_t written = send(sock, bytes, size, MSG_NOSIGNAL);
                if (written >= 0) return Taken(written);
                if (!IsRetry() || !WaitToWrite()) return -1;
            }
        }
    }

    /// Waits until more of the answer can be written, until its deadline or, while every thread
    /// is in hand, until the reader is to make room: a slow reader holds its thread, and its
    /// answer, as long as a slow sender would.
    bool WaitToWrite() const {
        if (!isAnswering) BeginAnswer();
        for (;;) {
            if (answer && answer->isDropped) return false;
            const auto now = SteadyClock::now();
            if (threads.IsCrowded() && IsToMakeRoom(now)) return false;
            if (Wait(POLLOUT, std::min(answerEnd, now + kStopCheck))) return true;
            if (IsPast(answerEnd)) return false;
        }
    }

    /// True for a reader who has taken nothing for too long, or who has been in hand a while
    /// and falls behind the pace, or keeps a newcomer waiting.
    bool IsToMakeRoom(SteadyClock::time_point now) const {
        if (now - lastTaken >= limits.idleWhenCrowded) return true;
        if (now - takenUp < limits.slowWhenCrowded) return false;
        return BehindPace(TakenOf(sock, written), answerBegan, now, limits.paceWhenCrowded) > 0 ||
               threads.HasNewcomerWaited(limits.slowWhenCrowded);
    }

    ssize_t Taken(ssize_t count) {
        if (!isAnswering) BeginAnswer();
        if (count > 0) {
            lastTaken = SteadyClock::now();
            written += static_cast<size_t>(count);
            if (answer) answer->written = written;
        }
        return count;
    }

    void BeginAnswer() const {
        isAnswering = true;
        lastTaken = answerBegan = SteadyClock::now();
    }

    /// Waits as TLS asks to while the request comes in, the handshake too.
    bool WaitAsTlsAsks(int tlsError) const {
        return tlsError == SSL_ERROR_WANT_READ ? WaitToRead() : WaitFor(tlsError, requestEnd);
    }

    /// Waits as TLS asks to, after a read or write that could not be done yet.
    bool WaitFor(int tlsError, SteadyClock::time_point end) const {
        if (tlsError == SSL_ERROR_WANT_READ) return Wait(POLLIN, end);
        if (tlsError == SSL_ERROR_WANT_WRITE) return Wait(POLLOUT, end);
        return false;
    }

    /// True once the socket is ready for `events`, or has failed, which the next call then says.
    bool Wait(short events, SteadyClock::time_point end) const {
        for (;;) {
            const auto left = std::chrono::ceil<milliseconds>(end - SteadyClock::now());
            if (IsPast(end)) return false;
            pollfd ready{.fd = sock, .events = events, .revents = 0};
            const int result =
                poll(&ready, 1, static_cast<int>(std::min(left, kStopCheck).count()));
            if (result > 0) return true;
            if (result < 0 && errno != EINTR) return false;
        }
    }

    const int sock;
    SSL* const tls;
    const ConnectionLimits& limits;
    const ConnectionThreads& threads;
    AnswersInHand& answers;
    std::shared_ptr<AnswersInHand::Held> answer;
    BodiesInHand& bodies;
    /// What the body holds of the bodies in hand.
    size_t bodyHeld = 0;
    const std::atomic<bool>& abandoned;
    const SteadyClock::time_point takenUp;
    SteadyClock::time_point lastHeard;
    const SteadyClock::time_point requestEnd, answerEnd;
    /// When the client last took some of the answer, or when the answer began.
    mutable SteadyClock::time_point lastTaken, answerBegan;
    mutable bool isAnswering = false;
    /// What has been written of the answer.
    size_t written = 0;
    mutable bool isCut = false;

    char buffer[kReadChunk];
    size_t next = 0, filled = 0;
    bool isHeadDone = false;
    size_t headLines = 0, headBytes = 0, lineBytes = 0;
};

/// The connection that this thread serves, for its handler to tell it of its answer.
thread_local GuardedStream* servedHere = nullptr;

}  // namespace

GuardedHttpServer::GuardedHttpServer(const ConnectionLimits& limits, SSL_CTX* context)
    : limits(limits),
      tls(context, &SSL_CTX_free),
      threads(std::make_unique<ConnectionThreads>(limits.maxConnections)),
      perAddress(std::make_unique<AddressCounts>()),
      answers(std::make_unique<AnswersInHand>()),
      bodies(std::make_unique<BodiesInHand>()) {
    new_task_queue = [this] { return new OnTheListener(*threads); };
}

GuardedHttpServer::~GuardedHttpServer() = default;

void GuardedHttpServer::WidenBacklog() {
    // Listening again on a listening socket changes only its backlog.
    ::listen(svr_sock_, SOMAXCONN);
}

void GuardedHttpServer::HoldAnswer(size_t bytes) {
    if (servedHere) servedHere->HoldAnswer(bytes);
}

bool GuardedHttpServer::HoldBody(size_t bytes) {
    return !servedHere || servedHere->HoldBody(bytes);
}

void GuardedHttpServer::ReleaseBody() {
    if (servedHere) servedHere->ReleaseBody();
}

bool GuardedHttpServer::process_and_close_socket(socket_t sock) {
    std::string address;
    int port = 0;
    NameOf(&getpeername, sock, address, port);
    if (!perAddress->TryTake(address, limits.maxPerAddress)) {
        ::close(sock);
        return false;
    }
    threads->Add(address, [this, sock, address] {
        Serve(sock);
        perAddress->Release(address);
    });
    return true;
}

void GuardedHttpServer::Serve(socket_t sock) {
    fcntl(sock, F_SETFL, fcntl(sock, F_GETFL) | O_NONBLOCK);
    setsockopt(sock, SOL_SOCKET, SO_SNDBUF, &limits.sendBuffer, sizeof limits.sendBuffer);
    SSL* connection = nullptr;
    if (tls) {
        connection = SSL_new(tls.get());
        SSL_set_fd(connection, sock);
        SSL_set_mode(connection, SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    }
    bool isCut = false;
    {
        GuardedStream stream(sock, connection, limits, *threads, *answers, *bodies, abandoned);
        if (!connection || stream.Handshake()) {
            bool closed = false;
            servedHere = &stream;
            process_request(stream, true, closed, nullptr);
            servedHere = nullptr;
        }
        isCut = stream.IsCut();
    }
    if (connection) {
        // A cut answer ends without the word that the stream is whole.
        if (!isCut) SSL_shutdown(connection);
        SSL_free(connection);
    }
    if (isCut) {
        // What the system still holds of an answer cut short is of no use to its reader, and a
        // crowd of slow readers would have it held for minutes, each time one was dropped: the
        // connection is reset, which lets go of it at once.
        const linger reset{.l_onoff = 1, .l_linger = 0};
        setsockopt(sock, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    } else {
        ::shutdown(sock, SHUT_RDWR);
    }
    ::close(sock);
}

}  // namespace server
