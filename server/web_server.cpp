#include "server/web_server.h"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include "server/game/game_server.h"
#include "server/guarded_http.h"

namespace server {
namespace {

using httplib::Request;
using httplib::Response;

constexpr const char* kGamePath = "/game/handle";
constexpr size_t kMaxBodyBytes = 4 << 20;
constexpr size_t kFirstBodyBytes = 64 << 10;
/// An answer is written in pieces of this size at most.
constexpr size_t kPieceBytes = 16 << 10;

/// Turns away every body but the game's before it is read, since only that one is read with a
/// limit. Ranges go too: a few thousand in one header would have the answer copied as many times.
httplib::Server::HandlerResponse RefuseStrayRequests(const Request& request, Response& response) {
    const bool isGamePost =
        request.method == "POST" && request.path == kGamePath && !request.is_multipart_form_data();
    if ((isGamePost || request.method == "GET") && request.ranges.empty())
        return httplib::Server::HandlerResponse::Unhandled;
    response.status = 404;
    return httplib::Server::HandlerResponse::Handled;
}

/// Errors travel with status 200 too: the game would not read the message of any other.
void ServeGame(GameServer& game, GuardedHttpServer& http, const Request& request,
               Response& response, const httplib::ContentReader& read) {
    // The body grows as it comes, doubling up to the length that it says, and holds room among
    // the bodies in hand for what it holds.
    const size_t said = request.has_header("Content-Length")
                            ? request.get_header_value<uint64_t>("Content-Length")
                            : kMaxBodyBytes;
    const size_t most = std::min(said, kMaxBodyBytes);
    std::string body;
    bool hasRoom = true;
    const bool isWhole = read([&](const char* bytes, size_t count) {
        const size_t size = body.size() + count;
        if (size > kMaxBodyBytes) return false;
        if (size > body.capacity()) {
            const size_t doubled = std::max(kFirstBodyBytes, 2 * body.capacity());
            const size_t capacity = std::max(size, std::min(doubled, most));
            hasRoom = http.HoldBody(capacity);
            if (!hasRoom) return false;
            // Reserved afresh: a string that grows may take twice what it is asked for.
            std::string grown;
            grown.reserve(capacity);
            body = std::move(grown.append(body));
        }
        body.append(bytes, count);
        return true;
    });
    // Dropped, as a slow sender is.
    if (!hasRoom) return;
    std::optional<RequestVo> envelope = isWhole ? RequestVo::FromJson(body) : std::nullopt;
    std::string().swap(body);
    ResponseVo answer =
        !isWhole ? ResponseVo::Failure(ServerCode::PARAMETER_ERROR, "The request is too large.")
        : envelope
            ? game.Answer(std::move(*envelope), request.remote_addr)
            : ResponseVo::Failure(ServerCode::PARAMETER_ERROR, "The request could not be read.");
    http.ReleaseBody();
    response.status = 200;
    // The answer is held as its bytes until it has been read, however slowly, and its text is
    // made a piece at a time: a text made whole, and copied on its way, took several times the
    // answer for each reader.
    auto text = std::make_shared<ResponseJson>(std::move(answer));
    http.HoldAnswer(text->Size());
    response.set_content_provider(
        text->Size(), "application/json", [text](size_t offset, size_t, httplib::DataSink& sink) {
            // The library hands each piece over without asking whether the answer is still
            // wanted. Asked here, an answer that was dropped, or whose reader is to make room, is
            // given up on at its next piece, even while its reader keeps up, rather than only once
            // the system holds all of it that it can.
            if (!sink.is_writable()) return false;
            const std::string_view piece = text->Piece(offset, kPieceBytes);
            return sink.write(piece.data(), piece.size());
        });
}

/// The library's own choice would let two servers share a port, each getting half the requests.
void ReuseAddressOnly(int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

/// TLS 1.2's suites of authenticated encryption, for certificates of either kind, as TLS 1.3 has
/// only such: those with CBC are open to attacks on their padding and their timing.
constexpr const char* kTls12Suites =
    "ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-RSA-AES128-GCM-SHA256:"
    "ECDHE-ECDSA-AES256-GCM-SHA384:ECDHE-RSA-AES256-GCM-SHA384:"
    "ECDHE-ECDSA-CHACHA20-POLY1305:ECDHE-RSA-CHACHA20-POLY1305";

/// Null for plain HTTP. TLS 1.2 is the oldest that the game's own client accepts.
SSL_CTX* TlsContextFor(const ServerOptions& options) {
    if (options.tlsCertificate.empty() && options.tlsKey.empty()) return nullptr;
    if (options.tlsCertificate.empty() || options.tlsKey.empty())
        throw std::runtime_error("HTTPS needs both a certificate and its key");
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context(SSL_CTX_new(TLS_server_method()),
                                                         &SSL_CTX_free);
    if (!context) throw std::runtime_error("TLS cannot be set up");
    if (SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION) != 1 ||
        SSL_CTX_set_cipher_list(context.get(), kTls12Suites) != 1)
        throw std::runtime_error("TLS cannot be set up");
    const auto refuse = [](const std::filesystem::path& file, const char* what) {
        throw std::runtime_error(fmt::format("{} {}: {}", what, file.string(),
                                             ERR_reason_error_string(ERR_get_error())));
    };
    if (SSL_CTX_use_certificate_chain_file(context.get(), options.tlsCertificate.c_str()) != 1)
        refuse(options.tlsCertificate, "cannot use the certificate");
    if (SSL_CTX_use_PrivateKey_file(context.get(), options.tlsKey.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(context.get()) != 1)
        refuse(options.tlsKey, "cannot use the key");
    return context.release();
}

}  // namespace

WebServer::WebServer(const ServerOptions& options)
    : http(std::make_unique<GuardedHttpServer>(options.limits, TlsContextFor(options))),
      scheme(options.tlsCertificate.empty() ? "http" : "https"),
      host(options.host),
      port(options.port) {
    std::filesystem::create_directories(options.dataDir);
    game = std::make_unique<GameServer>(options);

    http->set_socket_options(ReuseAddressOnly);
    http->set_tcp_nodelay(true);
    // An idle connection would hold a thread, and games ask about once a minute.
    http->set_keep_alive_max_count(1);
    http->set_payload_max_length(kMaxBodyBytes);
    http->set_pre_routing_handler(RefuseStrayRequests);
    http->set_mount_point("/content/", options.contentDir.string());
    http->Post(kGamePath, [this](const Request& request, Response& response,
                                 const httplib::ContentReader& read) {
        ServeGame(*game, *http, request, response, read);
    });

    if (port == 0)
        port = http->bind_to_any_port(host);
    else if (!http->bind_to_port(host, port))
        port = -1;
    if (port < 0)
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, options.port));
    http->WidenBacklog();
    listener = std::thread([this] { http->listen_after_bind(); });
    // A stop that came before the listener had started would be lost.
    while (!http->is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    http->Abandon();
    http->stop();
    listener.join();
}

std::string WebServer::Url() const {
    return fmt::format("{}://{}:{}", scheme, host, port);
}

}  // namespace server
