/*
 * Wraps the Http calls with logging and hands both success and failure to the caller's `onResult`.
 * Downloads and ranking calls build their addresses from the two static urls, which must therefore
 * be set first, as UseServer does. SendRequest instead takes its whole address from the caller.
 */
#include "net/client/net_utils.h"

#include "base/clock.h"
#include "base/log.h"
#include "base/strings.h"
#include "net/client/server_api.h"
#include "shell/const_define.h"

namespace {

constexpr double kBytesPerKilobyte = 1000;

/// A downloaded configuration is binary, and would only litter the log.
bool IsReadable(std::string_view content) {
    // One NUL byte anywhere marks the content as binary. An empty file has none and counts as
    // readable.
    return content.find('\0') == std::string_view::npos;
}

}  // namespace

void NetUtils::UseServer(std::string baseUrl) {
    while (baseUrl.ends_with('/')) baseUrl.pop_back();
    // All trailing slashes are gone by now, because the paths below bring their own: "host//"
    // gives "host/content/" and "host/game/handle".
    ServerUrl = baseUrl;
    ServerCDNUrl = baseUrl + "/content/";
    ServerAPI::ServerUrl = baseUrl + "/game/handle";
}

void NetUtils::SendRequest(Owner* owner, const std::string& url, const std::string& jsonstr,
                           Http::Completion onResult) {
    // This counts bytes, so 2500 bytes are logged as 2.500. The received size below counts UTF-16
    // units instead, and the two measures differ for text beyond ASCII.
    Log::Info("Send Data Size(kb):{:.3f}", jsonstr.size() / kBytesPerKilobyte);
    Http::Post(owner, url, jsonstr, {"Accept: application/json", "Content-type: application/json"},
               [onResult](bool ok, const std::string& text) {
                   onResult(ok, text);
                   if (ok)
                       Log::Info("Received Data Size(kb):{:.3f}",
                                 Utf16Length(text) / kBytesPerKilobyte);
               });
}

void NetUtils::DownLoadFile(Owner* owner, const std::string& path, Http::Completion onResult) {
    const std::string url = ServerCDNUrl + path;
    Log::Info("DownloadFile=>{}", url);
    // The clock's seconds make the address a new one each second, so a copy cached under an
    // earlier address does not match. The logs use the plain `url` without that suffix.
    Http::Get(owner, fmt::format("{}?t={}", url, Clock::NowSeconds()),
              [url, onResult](bool ok, const std::string& text) {
                  if (ok) {
                      Log::Info("Download File:{}", url);
                      if (IsReadable(text)) Log::Info("File Content=>{}", text);
                  } else {
                      Log::Warn("Download Failed error=>{}", text);
                  }
                  onResult(ok, text);
              });
}

void NetUtils::UpdateRankScore(Owner* owner, const std::string& playerId, const std::string& tag,
                               int score, const std::string& jsondata, Http::Completion onResult) {
    RequstServer(owner, fmt::format("{}/api/v0/rank/update_{}", ServerUrl, ConstDefine::GameId),
                 {{"playerId", playerId},
                  {"tag", tag},
                  {"score", std::to_string(score)},
                  {"data", jsondata}},
                 std::move(onResult));
}

void NetUtils::GetRankList(Owner* owner, const std::string& playerId, const std::string& tag,
                           Http::Completion onResult) {
    RequstServer(owner, fmt::format("{}/api/v0/rank/global_{}", ServerUrl, ConstDefine::GameId),
                 {{"playerId", playerId}, {"tag", tag}}, std::move(onResult));
}

void NetUtils::RequstServer(Owner* owner, const std::string& url, const Form& form,
                            Http::Completion onResult) {
    std::vector<std::string> fields;
    // Only the values are escaped, so a field's name must need no escaping itself. A `playerId` of
    // "7" and a `tag` of "a&b" become "playerId=7&tag=a%26b"; unescaped, the second & would start
    // another field.
    for (const auto& [name, value] : form) fields.push_back(name + "=" + Http::Escape(value));
    Http::Post(owner, url, Join(fields, "&"), {"Content-Type: application/x-www-form-urlencoded"},
               [url, onResult](bool ok, const std::string& text) {
                   onResult(ok, text);
                   if (ok) Log::Info("数据请求成功{}", url);
               });
}
