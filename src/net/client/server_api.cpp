#include "net/client/server_api.h"

#include <algorithm>
#include <ranges>

#include "base/codecs.h"
#include "base/log.h"
#include "config/localization.h"
#include "net/client/net_utils.h"
#include "net/client/operation.h"
#include "net/proto/account.pb.h"
#include "net/proto/account_code.h"
#include "net/proto/player.pb.h"
#include "platform/platform.h"
#include "shell/analytics.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/trusted_time.h"
#include "shell/user.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/tip_mgr.h"

/// A request on its way, with all that is needed to send it again.
struct ServerAPI::Request {
    bool IsLogin() const { return method == "Login"; }

    std::string method;
    std::string data;
    OnAnswer cb;
    /// The server event whose listener sent it, if one did.
    std::string startedBy;
    bool isResend = false;
    int64_t sendTime = 0;
};

namespace {

/// The code that the player quotes is the one that a game master's look-up shows beside the
/// account: the identifier itself would let whoever reads the quote log in as them.
void ShowBanAndQuit() {
    ConfirmDialog::ShowOnlyOkBtn(fmt::format("{}({})", Localization::Get("server_tip_fobidaacount"),
                                             AccountCode::Of(Game::user->GetId())),
                                 [](bool) { Tools::Quit(); });
}

}  // namespace

bool ServerAPI::IsOnline() const {
    return isOnline && ConstDefine::IsNetOpen;
}

std::string ServerAPI::GetMd5(std::string_view str) {
    return Md5Hex(str);
}

void ServerAPI::LoginServer(Owner* owner, const std::string& userId,
                            Callback<ServerCode, int64_t> cb, int64_t inviteId,
                            const std::string& channel) {
    if (!ConstDefine::IsNetOpen) return CallIfSet(cb, ServerCode::OK, 0);

    Operation<message::Login> login;
    login.up.set_channel(channel);
    login.up.set_identifier(userId);
    login.up.set_osname("Android");
    login.up.set_osversion(Platform::OperatingSystem());
    login.up.set_deviceid(Tools::GetDeviceID());
    login.up.set_clientname(Platform::kProductName);
    login.up.set_clientversion(std::to_string(ConstDefine::CodeVersion));
    login.up.set_inviteid(inviteId);

    // The session is ours to keep even when whoever asked for it has gone.
    const auto report = [caller = Handle<Owner>(owner), cb](ServerCode code, int64_t playerId) {
        if (caller) CallIfSet(cb, code, playerId);
    };
    const auto onReply = [this, report](message::Login::Down& down) {
        if (!down.has_res()) return report(ServerCode::RequestFail, 0);
        uid = down.res().userid();
        sessionId = down.res().sessionid();
        TrustedTime::HearServer(down.res().timestamp());
        isOnline = true;
        report(ServerCode::OK, uid);
    };
    login.Send(*this, this, Patience::Unlimited, onReply,
               [report](ServerCode code) { report(code, 0); });
}

void ServerAPI::Ticks(float dt) {
    if (!IsOnline()) return;
    tickLeftTime -= dt;
    if (tickLeftTime <= 0) SendPingTick();
}

void ServerAPI::SendPingTick() {
    Operation<message::Tick>()
        .AtMost(message::Tick::Down::kEventsFieldNumber, kMostServerEvents)
        .Send(
            *this, this, Patience::Unlimited,
            [this](message::Tick::Down& down) { EmitServerEvents(down.SerializeAsString()); },
            [this](ServerCode) { isOnline = false; });
}

void ServerAPI::SendToServer(Owner* owner, std::string method, std::string data, OnAnswer cb) {
    Post({std::move(method), std::move(data), WhileAlive(owner, std::move(cb))});
}

void ServerAPI::SendToServerWithTimeOut(Owner* owner, std::string method, std::string data,
                                        OnAnswer cb) {
    const auto isLate = std::make_shared<bool>(false);
    auto timer = Tools::DelayTime(this, static_cast<float>(TimeOut), [isLate] { *isLate = true; });
    SendToServer(owner, std::move(method), std::move(data),
                 [isLate, timer, cb](const ResponseVo& answer) mutable {
                     timer.Kill();
                     if (!*isLate) cb(answer);
                 });
}

void ServerAPI::Post(Request request) {
    if (!IsOnline() && !request.IsLogin()) return;
    if (request.startedBy.empty()) request.startedBy = hearing;
    if (!request.startedBy.empty()) ++reloads[request.startedBy].inFlight;

    RequestVo record{.data = RequestFrame{request.method, request.data}.ToBase64(),
                     .userId = std::max<int64_t>(uid, 0),
                     .sessionId = sessionId,
                     .sid = seqId++,
                     .gameId = ConstDefine::GameId};
    record.sign = record.Signature();
    Log::Info("SendToServer=> sid>{}", record.sid);
    tickLeftTime = TickTimeGap;
    EventAnalyticsMgr::LogEvent("request_send", {{"method", request.method}});
    request.sendTime = Tools::GetSystemTimeInSeconds();
    NetUtils::SendRequest(this, ServerUrl, record.ToJson(),
                          [this, request = std::move(request)](bool ok, const std::string& text) {
                              OnTransferEnded(request, ok, text);
                          });
}

void ServerAPI::OnTransferEnded(const Request& request, bool ok, const std::string& text) {
    Answer(request, ok, text);
    EndReload(request.startedBy);
}

void ServerAPI::Answer(const Request& request, bool ok, const std::string& text) {
    const int64_t duration = Tools::GetSystemTimeInSeconds() - request.sendTime;
    const std::optional<ResponseVo> answer = ok ? ResponseVo::FromJson(text) : std::nullopt;
    if (!answer) {
        const std::string error = ok ? "The answer cannot be read" : text;
        Log::Warn("SendToServer Fail={}", error);
        TipMgr::FailLoading();
        request.cb(ResponseVo::Failure(ServerCode::RequestFail, error));
        EventAnalyticsMgr::LogEvent(
            "request_fail",
            {{"request_duration", duration}, {"method", request.method}, {"msg", error}});
        return;
    }
    // The answer's text is all of it, packed, session id and identifier too; its operation logs
    // what it holds, by its shape.
    Log::Info("ReceivedFromServer<== sid<{} code={} ({} bytes)", answer->sid,
              static_cast<int>(answer->code), text.size());
    EventAnalyticsMgr::LogEvent("request_success", {{"request_duration", duration},
                                                    {"method", request.method},
                                                    {"resCode", static_cast<int>(answer->code)}});
    Dispatch(request, *answer);
}

void ServerAPI::Dispatch(const Request& request, const ResponseVo& answer) {
    if (answer.code == ServerCode::OK) {
        request.cb(answer);
        return EmitServerEvents(answer.events, request.startedBy);
    }
    if (answer.code == ServerCode::NEED_LOGIN) {
        isOnline = false;
        // A server that refuses the fresh session too would otherwise be asked for ever.
        if (!request.IsLogin() && !request.isResend) return RenewSessionAndResend(request);
    }
    // Whoever waits behind the busy overlay lifts it on success only. A refusal may reach no
    // handler of theirs and a ban reaches none, so it is lifted here, before any notice.
    TipMgr::HideLoading();
    if (answer.code == ServerCode::STATE_ERROR) return ShowBanAndQuit();
    request.cb(answer);
    if (answer.code != ServerCode::NEED_LOGIN) TipMgr::Show(answer.msg);
}

void ServerAPI::RenewSessionAndResend(Request request) {
    request.isResend = true;
    LoginServer(this, Game::user->GetId(), [this, request](ServerCode, int64_t) {
        if (IsOnline())
            Post(request);
        else
            request.cb(ResponseVo::Failure(ServerCode::RequestFail, "The login failed"));
    });
}

void ServerAPI::EmitServerEvents(const std::string& serialized, const std::string& startedBy) {
    // Events carry nothing but the list to load again, so one of each kind says all that many do,
    // and those past the first hundred are not even read.
    const ListBound bound{message::Tick::Down::kEventsFieldNumber, kMostServerEvents};
    int64_t skipped = 0;
    const std::optional<std::string> read =
        WithinBounds(serialized, *message::Tick::Down::descriptor(), {&bound, 1}, skipped);
    message::Tick::Down queue;
    if (!read || !queue.ParseFromString(*read)) return;
    if (skipped > 0)
        Log::Warn("An answer carried {} server events; the first {} are heard",
                  skipped + queue.events_size(), queue.events_size());
    std::vector<std::string> kinds;
    for (const message::MsgEvent& event : queue.events())
        if (std::ranges::find(kinds, event.type()) == kinds.end()) kinds.push_back(event.type());
    for (const std::string& kind : kinds) {
        // The answer to a reload is the list that its event asked for, read after the event.
        if (kind != startedBy) HearServerEvent(kind);
    }
}

void ServerAPI::HearServerEvent(const std::string& kind) {
    if (const auto reload = reloads.find(kind); reload != reloads.end()) {
        reload->second.isHeardAgain = true;
        return;
    }
    Log::Info("服务器事件=>{}", kind);
    const std::string outer = std::exchange(hearing, kind);
    Emit(kind);
    hearing = outer;
}

void ServerAPI::EndReload(const std::string& kind) {
    const auto reload = reloads.find(kind);
    if (reload == reloads.end() || --reload->second.inFlight > 0) return;
    const bool isHeardAgain = reload->second.isHeardAgain;
    reloads.erase(reload);
    if (isHeardAgain) HearServerEvent(kind);
}
