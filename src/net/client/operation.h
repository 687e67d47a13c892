#pragma once

// How the methods of `ServerAPI` turn messages into requests and answers into messages. Only their
// own source files include this, which keeps protobuf out of the rest of the game.

#include <google/protobuf/message.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <span>
#include <vector>

#include "base/log.h"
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

/// How many entries of one list of a message are read at most: as many as the list can hold.
struct ListBound {
    int field = 0;  ///< The list's field number.
    int most = 0;
};

/// A message's bytes with the entries of each bounded list past its bound left out, read through
/// on the wire and never built: a server's list of a million rows costs what a list of its bound
/// does. `skipped` counts the entries left out. None for bytes that are no message of `type`, and
/// a list of `type` without a bound is an error.
std::optional<std::string> WithinBounds(std::string_view bytes,
                                        const google::protobuf::Descriptor& type,
                                        std::span<const ListBound> bounds, int64_t& skipped);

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
        auto onAnswer = [method, onReply, onFailure, bounds = lists](const ResponseVo& answer) {
            if (answer.code != ServerCode::OK) return CallIfSet(onFailure, answer.code);
            int64_t skipped = 0;
            const std::optional<std::string> kept =
                WithinBounds(answer.data, *Down::descriptor(), bounds, skipped);
            Down down;
            if (!kept || !down.ParseFromString(*kept))
                return CallIfSet(onFailure, ServerCode::RequestFail);
            if (skipped > 0)
                Log::Warn("{} carried {} entries more than its lists hold, which were skipped",
                          method, skipped);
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

    /// Reads no more than `most` entries of the answer's list `field`. Every list of an answer
    /// needs its bound, even one that the game does not read.
    Operation& AtMost(int field, int64_t most) {
        lists.push_back({field, static_cast<int>(std::clamp<int64_t>(most, 0, INT_MAX))});
        return *this;
    }

    Up up;

private:
    std::vector<ListBound> lists;
};

/// A failure handler for a caller who does not care for the code.
inline std::function<void(ServerCode)> OnAnyFailure(ServerAPI::Action failCb) {
    return [failCb](ServerCode) { CallIfSet(failCb); };
}

/// A success handler for the callbacks that take a flag which is always true.
inline ServerAPI::Action Confirming(ServerAPI::Callback<bool> cb) {
    return [cb] { CallIfSet(cb, true); };
}
