#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/proto/server_code.h"

/// An operation's name and its serialized request, as they travel inside a request record:
/// the name's length in two bytes, high first, the name with every bit flipped, the message.
struct RequestFrame {
    std::string method;
    std::string message;

    std::string ToBase64() const;
    static std::optional<RequestFrame> FromBase64(std::string_view text);
};

/// The JSON body of every post to the game server.
struct RequestVo {
    std::string data;  ///< The frame in Base64.
    int64_t userId = 0;
    std::string sessionId;
    std::string sign;
    int64_t sid = 0;  ///< The request's number in this run of the game.
    int gameId = 0;

    /// What `sign` has to be for the other fields.
    std::string Signature() const;
    std::string ToJson() const;
    static std::optional<RequestVo> FromJson(std::string_view text);
};

/// The JSON body of every answer. Its binary members are held decoded.
struct ResponseVo {
    ServerCode code = ServerCode::OK;
    std::string msg;
    std::string events;  ///< A serialized `Tick.Down`.
    std::string data;    ///< The operation's serialized `Down`.
    int64_t sid = 0;

    static ResponseVo Failure(ServerCode code, std::string msg);

    std::string ToJson() const;
    /// Member names are matched in any letter case, and a missing member keeps its default.
    static std::optional<ResponseVo> FromJson(std::string_view text);
};

/// The text of `ResponseVo::ToJson`, written a piece at a time from the answer's bytes, so that a
/// large answer is held once while it is read, and never as its text.
class ResponseJson {
public:
    explicit ResponseJson(ResponseVo answer);

    size_t Size() const { return head.size() + dataText + tail.size(); }
    /// The text from `offset` on, `most` bytes at most and one at least before its end. It lasts
    /// until the next call.
    std::string_view Piece(size_t offset, size_t most);

private:
    std::string data;
    /// What comes before the data's text and after it.
    std::string head, tail;
    size_t dataText = 0;
    std::string encoded;
};
