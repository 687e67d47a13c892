#pragma once

#include <httplib.h>

#include <atomic>
#include <latch>
#include <string>
#include <thread>

/// A web server on a free port whose every answer comes from one function, called on its threads.
///
/// It is ready once every thread of its pool has started and gone to wait for work. A thread that
/// is still starting allocates, and a test that forks at that moment would leave its child waiting
/// for good on a lock that the allocator of a sanitized build keeps for the whole process.
class ScriptedServer {
public:
    explicit ScriptedServer(const httplib::Server::Handler& answer) {
        http.new_task_queue = [this] {
            auto* pool = new StartedPool(CPPHTTPLIB_THREAD_POOL_COUNT);
            isReady = true;
            return pool;
        };
        http.set_keep_alive_max_count(1).Get(".*", answer).Post(".*", answer);
        url = "http://127.0.0.1:" + std::to_string(http.bind_to_any_port("127.0.0.1"));
        listener = std::thread([this] { http.listen_after_bind(); });
        while (!isReady) std::this_thread::yield();
    }
    ~ScriptedServer() {
        http.stop();
        listener.join();
    }

    std::string url;

private:
    /// The library's pool, returned only once each of its threads has taken a task: each of the
    /// first tasks waits for all the others, so no thread can take two.
    class StartedPool : public httplib::ThreadPool {
    public:
        explicit StartedPool(size_t threads)
            : ThreadPool(threads), started(static_cast<std::ptrdiff_t>(threads) + 1) {
            for (size_t thread = 0; thread < threads; ++thread)
                enqueue([this] { started.arrive_and_wait(); });
            started.arrive_and_wait();
        }

    private:
        // Kept with the pool: its threads may still be leaving it after the last one has arrived.
        std::latch started;
    };

    httplib::Server http;
    std::thread listener;
    std::atomic<bool> isReady = false;
};
