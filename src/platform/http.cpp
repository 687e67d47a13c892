/*
 * Runs HTTP transfers on one shared libcurl multi handle. `Get` and `Post` only build a transfer
 * and queue it; `Pump` starts it, lets libcurl move it on, and takes it off the list before
 * calling its completion. The settings are read when a transfer is built, so a change does not
 * reach those already queued. Nothing here takes a lock, so all calls belong on one thread.
 */
#include "platform/http.h"

#include <algorithm>
#include <deque>
#include <memory>

#include <curl/curl.h>

#include "base/owner.h"

namespace {

// 64 << 20 is 67,108,864 bytes, or 64 MiB; a longer answer fails as a whole.
constexpr size_t kMaxAnswerBytes = 64 << 20;
constexpr int kPollMilliseconds = 20;

/// One request, from the moment it is asked for until its completion has been called.
struct HttpTransfer {
    HttpTransfer(Owner* owner, const std::string& url, Http::Completion completion,
                 std::chrono::milliseconds timeOut)
        : owner(owner), completion(std::move(completion)) {
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeOut.count()));
        // Keeps libcurl from using signals for its time-outs, which would disturb a process with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // A status of 400 or above ends as a failed transfer, so its body is not handed over as an
        // answer.
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::Receive);
        // libcurl keeps this address and that of `error`, so the transfer must stay where it is
        // for as long as the handle lives.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // A proxy from the environment could never reach a server on this machine's loopback.
        for (const char* loopback : {"://127.0.0.1:", "://localhost:"})
            if (url.starts_with(std::string("http") + loopback) ||
                url.starts_with(std::string("https") + loopback))
                curl_easy_setopt(easy, CURLOPT_PROXY, "");
    }
    // This rules out moving as well as copying, so transfers are passed around by `unique_ptr`.
    HttpTransfer(const HttpTransfer&) = delete;
    ~HttpTransfer() {
        // The handle goes first, since it refers to the header list until it is cleaned up.
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        std::string& answer = static_cast<HttpTransfer*>(self)->answer;
        // Taking fewer bytes than were offered makes libcurl abort the transfer with a write
        // error.
        if (answer.size() + count > kMaxAnswerBytes) return 0;
        answer.append(bytes, count);
        return count;
    }

    void Complete() const {
        if (!owner || !completion) return;
        // libcurl does not fill the buffer for every failure; an empty one falls back on the
        // general text for the code.
        if (result == CURLE_OK)
            completion(true, answer);
        else
            completion(false, error[0] ? error : curl_easy_strerror(result));
    }

    Handle<Owner> owner;
    Http::Completion completion;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    std::string answer;
    char error[CURL_ERROR_SIZE] = {};
    CURLcode result = CURLE_OK;
};

/// The transfers in flight, on one libcurl multi handle.
class HttpClient {
public:
    static HttpClient& Instance() {
        static HttpClient client;
        return client;
    }

    // Nothing is sent until the next `Pump`, so a completion never runs inside `Get` or `Post`.
    void Begin(std::unique_ptr<HttpTransfer> transfer) { waiting.push_back(std::move(transfer)); }

    void Pump() {
        if (!lockstep) {
            while (!waiting.empty() && running.size() < kMostRunning) StartNext();
            Advance();
            return;
        }
        // `due` is fixed at the start, so what a completion begins waits for the next call: with
        // two waiting, and a third begun by the first one's completion, two run now and the third
        // stays queued. The second test covers a completion that empties the queue by pumping
        // itself.
        for (size_t due = waiting.size(); due > 0 && !waiting.empty(); --due) {
            StartNext();
            // Drains `running` before the next transfer starts, which keeps the answers in the
            // order of the requests.
            for (Advance(); !running.empty(); Advance()) WaitForTraffic();
        }
        Advance();
    }

    void WaitForTraffic() {
        // Returns early when there is traffic. With nothing running it does not wait at all, so
        // transfers that are only queued start without delay.
        if (!running.empty()) curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }

    bool IsIdle() const { return waiting.empty() && running.empty(); }

    bool lockstep = false;
    std::chrono::milliseconds timeOut = Http::kDefaultTimeOut;
    std::string certificateAuthority;

private:
    HttpClient() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~HttpClient() {
        // The transfers free their easy handles after this body, when `running` is destroyed, so
        // they have to be detached before the multi handle goes. Their completions are not called.
        for (const auto& transfer : running) curl_multi_remove_handle(multi, transfer->easy);
        curl_multi_cleanup(multi);
    }

    void StartNext() {
        running.push_back(std::move(waiting.front()));
        waiting.pop_front();
        curl_multi_add_handle(multi, running.back()->easy);
    }

    void Advance() {
        if (running.empty()) return;
        int count = 0;
        curl_multi_perform(multi, &count);
        // The retired transfer lives until `Complete` returns, and is by then off the list, so a
        // completion is free to begin new requests.
        while (const CURLMsg* ended = curl_multi_info_read(multi, &count))
            Retire(*ended)->Complete();
    }

    std::unique_ptr<HttpTransfer> Retire(const CURLMsg& ended) {
        // Always found, because `StartNext` puts a transfer in `running` and on the multi handle
        // together.
        auto place = std::ranges::find(running, ended.easy_handle, &HttpTransfer::easy);
        std::unique_ptr<HttpTransfer> transfer = std::move(*place);
        running.erase(place);
        // Copied before the handle is removed, as the message does not outlive
        // `curl_multi_remove_handle`.
        transfer->result = ended.data.result;
        curl_multi_remove_handle(multi, transfer->easy);
        return transfer;
    }

    /// Each transfer holds a connection, which is a file of the process's own, so however many are
    /// asked for, only so many run at once and the rest wait their turn.
    static constexpr size_t kMostRunning = 16;

    CURLM* multi = nullptr;
    // A transfer is in one of these two lists at a time, and only those in `running` are attached
    // to `multi`.
    std::deque<std::unique_ptr<HttpTransfer>> waiting;
    std::vector<std::unique_ptr<HttpTransfer>> running;
};

/// A transfer with the client's settings.
std::unique_ptr<HttpTransfer> NewTransfer(Owner* owner, const std::string& url,
                                          Http::Completion completion) {
    // The client comes first because making it initialises libcurl, which has to happen before the
    // first `curl_easy_init`.
    HttpClient& client = HttpClient::Instance();
    auto transfer =
        std::make_unique<HttpTransfer>(owner, url, std::move(completion), client.timeOut);
    if (!client.certificateAuthority.empty())
        curl_easy_setopt(transfer->easy, CURLOPT_CAINFO, client.certificateAuthority.c_str());
    return transfer;
}

}  // namespace

void Http::Get(Owner* owner, const std::string& url, Completion completion) {
    HttpClient& client = HttpClient::Instance();
    auto transfer = NewTransfer(owner, url, std::move(completion));
    // Only `Get` follows redirects; a sixth one fails the transfer.
    curl_easy_setopt(transfer->easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer->easy, CURLOPT_MAXREDIRS, 5L);
    client.Begin(std::move(transfer));
}

void Http::Post(Owner* owner, const std::string& url, const std::string& body,
                const std::vector<std::string>& headers, Completion completion) {
    HttpClient& client = HttpClient::Instance();
    auto transfer = NewTransfer(owner, url, std::move(completion));
    // Without this libcurl spends a round trip asking whether it may send a large body.
    transfer->headers = curl_slist_append(nullptr, "Expect:");
    for (const std::string& header : headers)
        transfer->headers = curl_slist_append(transfer->headers, header.c_str());
    // libcurl does not copy this list, so the transfer keeps it until its handle is gone.
    curl_easy_setopt(transfer->easy, CURLOPT_HTTPHEADER, transfer->headers);
    // The size has to be set before the body: libcurl then copies exactly that many bytes, where
    // otherwise it would stop at the first zero byte.
    curl_easy_setopt(transfer->easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(transfer->easy, CURLOPT_COPYPOSTFIELDS, body.data());
    client.Begin(std::move(transfer));
}

void Http::Pump() {
    HttpClient::Instance().Pump();
}

void Http::Settle(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // Pumps at least once, even with no patience. The deadline is looked at only between pumps, so
    // in lockstep one long `Pump` can run past it.
    for (Pump(); !IsIdle() && std::chrono::steady_clock::now() < deadline; Pump())
        HttpClient::Instance().WaitForTraffic();
}

bool Http::IsIdle() {
    return HttpClient::Instance().IsIdle();
}

void Http::SetLockstep(bool lockstep) {
    HttpClient::Instance().lockstep = lockstep;
}

void Http::SetTimeOut(std::chrono::milliseconds timeOut) {
    HttpClient::Instance().timeOut = timeOut;
}

std::string Http::Escape(const std::string& text) {
    // "a&b c" becomes "a%26b%20c". libcurl allocates the result, which `curl_free` must release.
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    return escaped ? escaped.get() : "";
}

void Http::TrustOnly(const std::string& certificateFile) {
    HttpClient::Instance().certificateAuthority = certificateFile;
}
