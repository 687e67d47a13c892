#include "net/proto/envelope.h"

#include "base/codecs.h"
#include "base/record_json.h"
#include "base/strings.h"

namespace {

constexpr size_t kNameLengthBytes = 2;

std::string Inverted(std::string bytes) {
    for (char& byte : bytes) byte = static_cast<char>(~byte);
    return bytes;
}

/// Reads the members of an envelope, and remembers whether all of them had a usable value. Only
/// the members that it is told of are kept, and what lies inside any other is read through and
/// dropped: a body of a few MiB that is no envelope builds nothing, and is turned down at the
/// first sign.
class EnvelopeReader {
public:
    EnvelopeReader(std::string_view text, std::initializer_list<std::string_view> names) {
        size_t longest = 0;
        for (const std::string_view name : names) longest = std::max(longest, name.size());
        sound = Json::ReadMembers(text, [&](std::string& name, Json value) {
            if (name.size() > longest) return true;
            const std::string lower = ToLower(name);
            for (const std::string_view wanted : names)
                if (lower == ToLower(wanted)) members.Set(lower, std::move(value));
            return true;
        });
    }

    bool IsSound() const { return sound; }

    template <class T>
    T Get(std::string_view name) {
        T value{};
        if (const Json* member = members.Find(ToLower(name)); member && !FromJson(*member, value))
            sound = false;
        return value;
    }

    std::string GetBytes(std::string_view name) {
        std::optional<std::string> bytes = DecodeBase64(Get<std::string>(name));
        if (!bytes) sound = false;
        return std::move(bytes).value_or("");
    }

private:
    /// By their names in lower case; a name that comes again replaces the value before.
    Json members = Json::Object();
    bool sound = false;
};

}  // namespace

std::string RequestFrame::ToBase64() const {
    const std::string length{static_cast<char>(method.size() >> 8),
                             static_cast<char>(method.size())};
    return EncodeBase64(length + Inverted(method) + message);
}

std::optional<RequestFrame> RequestFrame::FromBase64(std::string_view text) {
    std::optional<std::string> bytes = DecodeBase64(text);
    if (!bytes || bytes->size() < kNameLengthBytes) return std::nullopt;
    const size_t length =
        static_cast<uint8_t>((*bytes)[0]) << 8 | static_cast<uint8_t>((*bytes)[1]);
    if (bytes->size() < kNameLengthBytes + length) return std::nullopt;
    RequestFrame frame{.method = Inverted(bytes->substr(kNameLengthBytes, length))};
    // The message is the most of a large request: it keeps the decoded bytes, not a copy.
    bytes->erase(0, kNameLengthBytes + length);
    frame.message = std::move(*bytes);
    return frame;
}

std::string RequestVo::Signature() const {
    // Hashed in pieces: the data may be a few MiB, and is not copied for it.
    return Md5Hex({data, fmt::format("{}{}{}{}", gameId, sessionId, sid, userId)});
}

std::string RequestVo::ToJson() const {
    return Json(Json::Object{{"data", data},
                             {"userId", userId},
                             {"method", nullptr},
                             {"sessionId", sessionId.empty() ? Json() : Json(sessionId)},
                             {"sign", sign},
                             {"sid", sid},
                             {"gameId", gameId}})
        .Dump();
}

std::optional<RequestVo> RequestVo::FromJson(std::string_view text) {
    EnvelopeReader reader(text, {"data", "userId", "sessionId", "sign", "sid", "gameId"});
    RequestVo request{.data = reader.Get<std::string>("data"),
                      .userId = reader.Get<int64_t>("userId"),
                      .sessionId = reader.Get<std::string>("sessionId"),
                      .sign = reader.Get<std::string>("sign"),
                      .sid = reader.Get<int64_t>("sid"),
                      .gameId = reader.Get<int>("gameId")};
    return reader.IsSound() ? std::optional(std::move(request)) : std::nullopt;
}

ResponseVo ResponseVo::Failure(ServerCode code, std::string msg) {
    ResponseVo response;
    response.code = code;
    response.msg = std::move(msg);
    return response;
}

std::string ResponseVo::ToJson() const {
    return Json(Json::Object{{"code", static_cast<int>(code)},
                             {"msg", msg},
                             {"data", EncodeBase64(data)},
                             {"events", EncodeBase64(events)},
                             {"sid", sid}})
        .Dump();
}

ResponseJson::ResponseJson(ResponseVo answer) : data(std::exchange(answer.data, {})) {
    // The text is that of the rest of the record around the data's text.
    const std::string whole = answer.ToJson();
    const std::string_view member = R"("data":"")";
    const size_t at = whole.find(member) + member.size() - 1;
    head = whole.substr(0, at);
    tail = whole.substr(at);
    dataText = (data.size() + 2) / 3 * 4;
}

std::string_view ResponseJson::Piece(size_t offset, size_t most) {
    if (offset < head.size()) return std::string_view(head).substr(offset, most);
    offset -= head.size();
    if (offset >= dataText) return std::string_view(tail).substr(offset - dataText, most);
    // Base64 turns each three bytes into four characters, so a piece starts on such a group.
    constexpr size_t kMostGroups = 4096;
    const size_t group = offset / 4;
    const size_t groups = std::min(kMostGroups, (offset % 4 + most + 3) / 4);
    const std::string_view bytes = std::string_view(data).substr(group * 3, groups * 3);
    encoded = EncodeBase64(bytes);
    return std::string_view(encoded).substr(offset - group * 4, most);
}

std::optional<ResponseVo> ResponseVo::FromJson(std::string_view text) {
    EnvelopeReader reader(text, {"code", "msg", "events", "data", "sid"});
    ResponseVo response{.code = reader.Get<ServerCode>("code"),
                        .msg = reader.Get<std::string>("msg"),
                        .events = reader.GetBytes("events"),
                        .data = reader.GetBytes("data"),
                        .sid = reader.Get<int64_t>("sid")};
    return reader.IsSound() ? std::optional(std::move(response)) : std::nullopt;
}
