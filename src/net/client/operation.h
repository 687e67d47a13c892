#pragma once

// How the methods of `ServerAPI` turn messages into requests and answers into messages. Only their
// own source files include this, which keeps protobuf out of the rest of the game.

#include <google/protobuf/message.h>

#include "net/client/server_api.h"

/// Whether an answer is still wanted after `ServerAPI::TimeOut`. A page that waits gives up then.
enum class Patience { Unlimited, UntilTimeOut };

/// Calls a callback that may be empty.
template <class Callback, class... Args>
void CallIfSet(const Callback& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

/// Write a message to the log, without whatever in it would let a reader log in as someone.
void LogRequest(const std::string& method, const google::protobuf::Message& up);
void LogReply(const std::string& method, const google::protobuf::Message& down);

/// One call of the operation whose message is `Op`.
template <class Op>
class Operation {
public:
    using Up = typename Op::Up;
    using Down = typename Op::Down;

    /// `onFailure` gets the server's code, or `RequestFail` for a reply that cannot be read.
    void Send(ServerAPI& api, Owner* owner, Patience patience, std::function<void(Down&)> onReply,
              std::function<void(ServerCode)> onFailure = {}) const {
        const std::string& method = Op::descriptor()->name();
        LogRequest(method, up);
        auto onAnswer = [method, onReply, onFailure](const ResponseVo& answer) {
            if (answer.code != ServerCode::OK) return CallIfSet(onFailure, answer.code);
            Down down;
            if (!down.ParseFromString(answer.data))
                return CallIfSet(onFailure, ServerCode::RequestFail);
            LogReply(method, down);
            onReply(down);
        };
        if (patience == Patience::UntilTimeOut)
            api.SendToServerWithTimeOut(owner, method, up.SerializeAsString(), onAnswer);
        else
            api.SendToServer(owner, method, up.SerializeAsString(), onAnswer);
    }

    /// For a reply that says no more than that it worked.
    void Send(ServerAPI& api, Owner* owner, ServerAPI::Action cb) const {
        Send(api, owner, Patience::Unlimited, [cb](Down&) { CallIfSet(cb); });
    }

    Up up;
};

/// A failure handler for a caller who does not care for the code.
inline std::function<void(ServerCode)> OnAnyFailure(ServerAPI::Action failCb) {
    return [failCb](ServerCode) { CallIfSet(failCb); };
}

/// A success handler for the callbacks that take a flag which is always true.
inline ServerAPI::Action Confirming(ServerAPI::Callback<bool> cb) {
    return [cb] { CallIfSet(cb, true); };
}
