#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/http.h"

/// The game's three kinds of web request: JSON posts to the game server, files from the content
/// server, and form posts to the ranking service. Each ends in one call of `onResult`.
class NetUtils {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;

    /// The ranking service, without a path.
    static inline std::string ServerUrl;
    /// The content server's folder, with its closing slash.
    static inline std::string ServerCDNUrl;

    /// Points every service, the game server too, at one host such as "http://127.0.0.1:8080".
    static void UseServer(std::string baseUrl);

    static void SendRequest(Owner* owner, const std::string& url, const std::string& jsonstr,
                            Http::Completion onResult);

    /// Fetches a file of the content server by its path, past any cache.
    static void DownLoadFile(Owner* owner, const std::string& path, Http::Completion onResult);

    static void UpdateRankScore(Owner* owner, const std::string& playerId, const std::string& tag,
                                int score, const std::string& jsondata, Http::Completion onResult);
    static void GetRankList(Owner* owner, const std::string& playerId, const std::string& tag,
                            Http::Completion onResult);

private:
    static void RequstServer(Owner* owner, const std::string& url, const Form& form,
                             Http::Completion onResult);
};
