#pragma once

#include <fmt/format.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "net/proto/account.pb.h"
#include "net/proto/envelope.h"
#include "net/proto/player.pb.h"
#include "shell/const_define.h"

/// A player who speaks to a game server over HTTP without being a game, and waits for each answer.
/// Requests are written in protobuf's text form.
class WirePlayer {
public:
    WirePlayer(std::string url, std::string identifier)
        : url(std::move(url)), identifier(std::move(identifier)) {}

    ServerCode LogIn(int64_t inviteId = 0) {
        const auto down = Call<message::Login>(
            fmt::format("identifier: '{}' inviteId: {}", identifier, inviteId));
        if (code == ServerCode::OK) {
            id = down.res().userid();
            sessionId = down.res().sessionid();
        }
        return code;
    }

    /// The reply, which is empty unless `code` is then OK.
    template <class Op>
    typename Op::Down Call(const std::string& request = "") {
        typename Op::Up up;
        EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(request, &up)) << request;
        typename Op::Down down;
        EXPECT_TRUE(down.ParseFromString(
            Post(Sign({Op::descriptor()->name(), up.SerializeAsString()}).ToJson()).data));
        return down;
    }

    template <class Op>
    ServerCode Try(const std::string& request = "") {
        Call<Op>(request);
        return code;
    }

    /// For the operations that are about another player.
    template <class Op>
    ServerCode ActOn(int64_t target, const std::string& more = "") {
        return Try<Op>(fmt::format("targetPlayerId: {} {}", target, more));
    }

    RequestVo Sign(const RequestFrame& frame) const {
        RequestVo request{.data = frame.ToBase64(),
                          .userId = id,
                          .sessionId = sessionId,
                          .sid = nextSid++,
                          .gameId = ConstDefine::GameId};
        request.sign = request.Signature();
        return request;
    }

    ResponseVo Post(const std::string& body) {
        httplib::Client client(url);
        if (!from.empty()) client.set_interface(from);
        if (!trusted.empty()) client.set_ca_cert_path(trusted.c_str());
        const httplib::Result result = client.Post("/game/handle", body, "application/json");
        EXPECT_TRUE(result && result->status == 200);
        const ResponseVo answer = ResponseVo::FromJson(result ? result->body : "")
                                      .value_or(ResponseVo::Failure(ServerCode::RequestFail, ""));
        EXPECT_EQ(answer.code == ServerCode::OK, answer.msg.empty());
        code = answer.code;
        message::Tick::Down queue;
        queue.ParseFromString(answer.events);
        for (const message::MsgEvent& event : queue.events()) events.push_back(event.type());
        return answer;
    }

    /// Pings, and gives up all the events received since the last time.
    std::vector<std::string> TakeEvents() {
        Call<message::Tick>();
        return std::exchange(events, {});
    }

    std::string url;
    std::string identifier;
    /// The address of loopback that it connects from, each another client to the server; empty
    /// for the system's own choice.
    std::string from;
    /// The one certificate that it trusts, over HTTPS; empty for the system's.
    std::string trusted;
    int64_t id = 0;
    std::string sessionId;
    ServerCode code = ServerCode::OK;  ///< Of the last answer.

private:
    std::vector<std::string> events;
    /// Each request has a number of its own, as a game's do: the server refuses one that it has
    /// served.
    mutable int64_t nextSid = 1;
};
