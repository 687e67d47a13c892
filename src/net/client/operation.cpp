#include "net/client/operation.h"

#include <google/protobuf/util/json_util.h>

#include "base/json.h"
#include "base/log.h"

namespace {

/// The identifier is the account's only credential. It travels under its own name, as the device
/// id that it may be made from, as the save's "userId" text, and as a look-up's "account".
bool IsSecret(std::string_view method, const std::string& name) {
    if (name == "userId") return method != "Login";
    return name == "identifier" || name == "deviceId" || name == "account" || name == "token" ||
           name == "sessionId";
}

Json WithoutSecrets(std::string_view method, const Json& json) {
    if (!json.IsObject()) return json;
    Json::Object members;
    for (const auto& [name, member] : json.Members())
        if (!IsSecret(method, name)) members.emplace_back(name, WithoutSecrets(method, member));
    return members;
}

std::string LogText(std::string_view method, const google::protobuf::Message& message) {
    std::string text;
    if (!google::protobuf::util::MessageToJsonString(message, &text).ok()) return "";
    return WithoutSecrets(method, Json::Parse(text).value_or(Json())).Dump();
}

}  // namespace

void LogRequest(const std::string& method, const google::protobuf::Message& up) {
    Log::Info("SendToServer=>###{}###=>{}", method, LogText(method, up));
}

void LogReply(const std::string& method, const google::protobuf::Message& down) {
    Log::Info("ReceivedFromServer<=&&&&{}&&&&&<={}", method,
              down.ByteSizeLong() ? LogText(method, down) : "");
}
