#include "server/game/game_server.h"

#include <google/protobuf/stubs/logging.h>

#include <chrono>

#include "base/log.h"
#include "net/proto/account.pb.h"
#include "server/game/residents.h"
#include "server/game/schema.h"
#include "shell/const_define.h"

namespace server {
namespace {

constexpr size_t kMaxAccountBytes = 256;

/// Protobuf writes a line for every text that it reads that is not UTF-8, so that a client
/// sending them could fill the log. Beyond a few lines a minute, the rest are only counted.
class SparingProtobufLog {
public:
    static void Install() {
        static std::once_flag installed;
        std::call_once(installed, [] { google::protobuf::SetLogHandler(&Write); });
    }

private:
    static constexpr int kLinesPerWindow = 10;
    static constexpr std::chrono::minutes kWindow{1};

    static void Write(google::protobuf::LogLevel level, const char*, int,
                      const std::string& message) {
        if (level == google::protobuf::LOGLEVEL_FATAL) return Log::Error("protobuf: {}", message);
        static std::mutex mutex;
        static std::chrono::steady_clock::time_point windowStart;
        static int written = 0;
        static int64_t leftOut = 0;
        const std::scoped_lock lock(mutex);
        const auto now = std::chrono::steady_clock::now();
        if (now - windowStart >= kWindow) {
            if (leftOut > 0) Log::Warn("protobuf: {} more lines were left out", leftOut);
            windowStart = now;
            written = 0;
            leftOut = 0;
        }
        if (written == kLinesPerWindow) {
            ++leftOut;
            return;
        }
        ++written;
        Log::Warn("protobuf: {}", message);
    }
};

}  // namespace

GameServer::GameServer(ServerOptions options) : world(std::move(options)) {
    SparingProtobufLog::Install();
    world.db.Atomically([this] { world.db.RunScript(kSchema); });
}

void GameServer::LoadRules() {
    world.rules = world.options.loadRules();
    world.db.Atomically([this] { Residents::MoveIn(world); });
    hasRules = true;
}

ResponseVo GameServer::Answer(std::string_view body, const std::string& address) {
    std::optional<RequestVo> request = RequestVo::FromJson(body);
    if (!request)
        return ResponseVo::Failure(ServerCode::PARAMETER_ERROR, "The request could not be read.");
    return Answer(std::move(*request), address);
}

ResponseVo GameServer::Answer(RequestVo request, const std::string& address) {
    // Decoding and hashing a request of a few MiB takes a while, and needs nothing of the game:
    // done before the lock, a crowd of such requests keeps nobody else waiting.
    const auto refuse = [&](ServerCode code, const char* message) {
        ResponseVo answer = ResponseVo::Failure(code, message);
        answer.sid = request.sid;
        return answer;
    };
    const std::optional<RequestFrame> frame = RequestFrame::FromBase64(request.data);
    if (!frame || request.gameId != ConstDefine::GameId)
        return refuse(ServerCode::PARAMETER_ERROR, "The request could not be read.");
    if (request.sign != request.Signature())
        return refuse(ServerCode::SIGN_ERROR, "The request was damaged on its way.");
    std::string().swap(request.data);

    const std::scoped_lock lock(mutex);
    world.now = world.options.clock();
    ResponseVo answer;
    try {
        if (!hasRules) LoadRules();
        try {
            world.db.Atomically([&] { answer = Serve(request, *frame, address); });
        } catch (const Refusal& refusal) {
            answer = ResponseVo::Failure(refusal.code, refusal.message);
            if (refusal.event) players.Notify(request.userId, refusal.event);
        }
    } catch (const std::exception& error) {
        Log::Error("The game server failed: {}", error.what());
        answer = ResponseVo::Failure(ServerCode::INTERNAL_SERVER_ERROR,
                                     "The server is in trouble. Please try again later.");
    }
    answer.sid = request.sid;
    return answer;
}

ResponseVo GameServer::Serve(const RequestVo& request, const RequestFrame& frame,
                             const std::string& address) {
    ResponseVo answer;
    PlayerId caller = request.userId;
    if (frame.method == "Login") {
        // A login carries the values of whichever session the game had last; they do not matter.
        caller = LogIn(frame.message, address, answer);
    } else {
        const Operations::Handler& handler = operations.Find(frame.method);
        // Every request of a game has a number of its own, a resend too, so a number that comes
        // again is someone posting a request that they caught on its way.
        const ServerCode session = sessions.Use(caller, request.sessionId, request.sid, world.now);
        Require(session != ServerCode::NEED_LOGIN, ServerCode::NEED_LOGIN, "Please log in again.");
        Require(session != ServerCode::REPEATED_MESSAGE, ServerCode::REPEATED_MESSAGE,
                "This request has been answered already.");
        Admit(caller);
        answer.data = handler(caller, frame.message);
    }
    answer.events = players.TakeEvents(caller).SerializeAsString();
    return answer;
}

PlayerId GameServer::LogIn(const std::string& request, const std::string& address,
                           ResponseVo& answer) {
    const auto up = ParseRequest<message::Login::Up>(request);
    Require(!up.identifier().empty(), ServerCode::PARAMETER_ERROR, "The login names no player.");
    RequireAtMost(up.identifier(), kMaxAccountBytes);
    RequireAtMost(up.channel(), kMaxAccountBytes);

    const std::optional<PlayerId> known = players.Find(up.identifier());
    Require(known || newAccounts.MayCreate(address, world.now), ServerCode::OPERATE_FAIL,
            "Too many new accounts have come from your address. Please try again in an hour.");
    const PlayerId player = known ? *known : players.Create(up.identifier(), up.channel());
    if (!known) newAccounts.Created(address, world.now);
    Admit(player);
    if (!known) {
        if (world.options.sendsWelcomeMail) mailboxes.SendWelcome(player);
        // An invitation is what brought a newcomer: a player who already has an account was
        // not brought by it, however often they log in with the link.
        friendships.RecordInvitation(player, up.inviteid());
    }
    // The game loads its mailbox once, long before anyone enters the arena.
    arena.RollSeason(player);

    message::Login::Down down;
    down.mutable_res()->set_userid(player);
    down.mutable_res()->set_sessionid(sessions.Open(player, world.now));
    down.mutable_res()->set_channel(up.channel());
    down.mutable_res()->set_timestamp(world.now);
    answer.data = down.SerializeAsString();
    return player;
}

void GameServer::Admit(PlayerId player) {
    Require(!players.IsBanned(player), ServerCode::STATE_ERROR, "This account has been banned.");
    players.MarkActive(player);
    friendships.StartGiftDay(player);
}

}  // namespace server
