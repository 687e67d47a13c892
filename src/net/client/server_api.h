#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "modes/arena/player_profile_vo.h"
#include "net/proto/envelope.h"
#include "shell/beats.h"
#include "shell/model_base.h"

struct EventRankVo;
struct PvpRankVo;
struct PvpRecordVo;

namespace message {
class MsgMailItem;
}

/// What the player shows the others of themselves.
struct ProfileUpload {
    std::string name;
    int avatar = 0;  ///< The packed avatar number.
    int stage = 0;
    int64_t power = 0;
    CardVoList cards;      ///< The battle team by slot, null for an empty one.
    int64_t powerPvp = 0;  ///< This and `pvpCards` stay empty until the arena is open.
    CardVoList pvpCards;
};

/// All that the server knows about the player's friends.
struct FriendsInfo {
    std::vector<PlayerProfileVo> friends;
    std::vector<PlayerProfileVo> requests;
    std::vector<PlayerProfileVo> black;
    std::vector<PlayerProfileVo> invitedFriends;
    std::vector<int64_t> receivedPlayerIds;
    std::vector<int64_t> sentPlayerIds;
    std::vector<int64_t> collectedPlayerIds;
    std::string inviteLink;
};

/// What the server counted of the player's arena fights.
struct ArenaCounts {
    int placementWins = 0;
    int fightsToday = 0;  ///< since the UTC day began
    int winsToday = 0;
};

/// The client of the game server: it keeps the session alive, offers one method per operation, and
/// emits the events that ride on the server's answers.
///
/// Callbacks may be empty and die with `owner`. `cb` means success. While offline a request is
/// dropped and nothing is called, so whoever waits behind the busy overlay relies on its time-out.
/// Server errors are toasted here, not by the callers. The caller hides the busy overlay on
/// success; an answer that is no success lifts it here, since it may reach no handler of theirs.
class ServerAPI : public ModelBase {
public:
    /// The server events that the game listens to. Any other type is emitted under its name too.
    struct Event {
        static constexpr EventKey FriendLoad = "FriendLoad";
        static constexpr EventKey FriendLoadFriendList = "FriendLoadFriendList";
        static constexpr EventKey FriendRequestLoad = "FriendRequestLoad";
        static constexpr EventKey FriendBlackLoad = "FriendBlackLoad";
        static constexpr EventKey FriendCardReceivedLoad = "FriendCardReceivedLoad";
        static constexpr EventKey MailLoad = "MailLoad";
    };

    template <class... Args>
    using Callback = std::function<void(Args...)>;
    using Action = Callback<>;
    using OnAnswer = Callback<const ResponseVo&>;
    using OnPlayers = Callback<std::vector<PlayerProfileVo>>;
    using Ids = std::vector<int64_t>;
    using SaveFields = OrderedMap<std::string, std::string>;

    /// The login channel of a player who is known by the device's identifier.
    static constexpr const char* kDeviceChannel = "device";
    /// Seconds without any request after which a ping collects the server's events.
    static constexpr int TickTimeGap = 60;
    /// The handler that every request is posted to; see `NetUtils::UseServer`.
    static inline std::string ServerUrl;
    /// Seconds that a page waits for an answer.
    static inline int TimeOut = 10;
    /// The server events that one answer may carry; an honest server sends a handful, and the
    /// rest are dropped unheard.
    static constexpr int kMostServerEvents = 100;

    // The session.

    bool IsOnline() const;
    /// The player's id from the last login that succeeded, 0 before it.
    int64_t Uid() const { return uid; }
    /// `cb` gets the result and the player's id, which is 0 unless the login succeeded.
    void LoginServer(Owner* owner, const std::string& userId, Callback<ServerCode, int64_t> cb,
                     int64_t inviteId = 0, const std::string& channel = kDeviceChannel);
    void Ticks(float dt);
    static constexpr Beats<ServerAPI> beats{.frame = &ServerAPI::Ticks};

    void SendPingTick();

    /// `cb` gets every answer but a ban. A lost session is renewed and the request sent once more.
    void SendToServer(Owner* owner, std::string method, std::string data, OnAnswer cb);
    /// The same, except that an answer later than `TimeOut` calls nothing.
    void SendToServerWithTimeOut(Owner* owner, std::string method, std::string data, OnAnswer cb);
    static std::string GetMd5(std::string_view str);

    // The save record.

    /// While offline `cb` runs at once with nothing: `IsOnline` tells that from an empty save.
    void LoadData(Owner* owner, const std::vector<std::string>& keys,
                  Callback<const SaveFields&> cb, Action failCb);
    /// `failCb` also runs, at once, while offline.
    void SaveData(Owner* owner, const SaveFields& datas, Action cb, Action failCb = {});

    // Profiles and event leaderboards.

    void SetProfile(Owner* owner, const ProfileUpload& info, Action cb = {});
    void GetProfile(Owner* owner, int64_t playerId, PlayerTeamType type,
                    Callback<PlayerProfileVo> cb, Action failCb);
    void UploadEventRankScore(Owner* owner, const std::string& rankKey, double score, Action cb);
    /// Places count from 1 and include `end`. `cb` gets the rows, the own place and the own score.
    void GetEventRankList(Owner* owner, const std::string& rankKey, int start, int end,
                          Callback<std::vector<EventRankVo>, int64_t, double> cb, Action failCb);

    // The arena.

    /// `cb` gets the result, the score, the starting score, the season and its end, and the fights
    /// counted; on a failure the numbers are 0.
    void LoadArena(Owner* owner, Callback<ServerCode, int, int, int, int64_t, ArenaCounts> cb);
    void GetChallengeList(Owner* owner, OnPlayers cb, Action failCb);
    /// `sessionId` is the season. `cb` gets the new score and the change.
    void UploadBattleRecord(Owner* owner, bool IsDetermine, int64_t enermyId, int sessionId,
                            const std::string& revegeReportId, int botScore, bool isWin,
                            const std::string& report, Callback<int, int> cb);
    void GetRecordList(Owner* owner, Callback<std::vector<PvpRecordVo>> cb, Action failCb);
    /// `cb` gets the rows and the player's own place.
    void GetRankList(Owner* owner, int start, int end, Callback<std::vector<PvpRankVo>, int> cb,
                     Action failCb);

    // Mail. The flag is always true.

    void LoadMail(Owner* owner, Callback<const std::vector<message::MsgMailItem>&> cb);
    void ReadMail(Owner* owner, const Ids& ids, Callback<bool> cb);
    void ClaimMail(Owner* owner, const Ids& ids, Callback<bool> cb);
    void DelMail(Owner* owner, const Ids& ids, Callback<bool> cb);

    // Friends.

    void LoadFriendsInfo(Owner* owner, Callback<FriendsInfo> cb);
    void LoadFriendList(Owner* owner, OnPlayers cb);
    void LoadFriendRequest(Owner* owner, OnPlayers cb);
    void LoadFriendBlack(Owner* owner, OnPlayers cb);
    /// Searches by a nine-digit id or else by name; the empty text asks for recommendations.
    void LoadFriendRecommendList(Owner* owner, const std::string& nameOrId, OnPlayers cb,
                                 Action failCb);
    /// Adding, blocking and unblocking succeed at once for oneself and for a robot, which must
    /// pass for a player.
    void AddFriend(Owner* owner, int64_t playerId, Action cb);
    void AddToBlacklist(Owner* owner, int64_t playerId, Action cb);
    void RemoveFromeBlacklist(Owner* owner, int64_t playerId, Action cb);
    void DelFriend(Owner* owner, int64_t playerId, Action cb);
    void HandFriendApplyFriend(Owner* owner, bool isAgree, const Ids& ids, Action cb);
    void SendFriendGift(Owner* owner, const Ids& sendIds, const Ids& collectIds, Action cb);
    void LoadFriendCardReceived(Owner* owner, Callback<Ids> cb);

    // Game masters.

    void SetGmChangeUserStat(Owner* owner, int64_t playerId, bool forbidStat, Action cb);
    /// `cb` gets the account and whether it is banned.
    void GetGmAccountInfo(Owner* owner, int64_t playerId, Callback<const std::string&, bool> cb);
    void SendGmMail(Owner* owner, int mailId, const Ids& ids, Callback<bool> cb);

private:
    struct Request;

    void Post(Request request);
    void OnTransferEnded(const Request& request, bool ok, const std::string& text);
    void Answer(const Request& request, bool ok, const std::string& text);
    void Dispatch(const Request& request, const ResponseVo& answer);
    void RenewSessionAndResend(Request request);
    void EmitServerEvents(const std::string& serialized, const std::string& startedBy = {});
    void HearServerEvent(const std::string& kind);
    void EndReload(const std::string& kind);

    int64_t uid = 0;
    std::string sessionId;
    int seqId = 1;
    bool isOnline = false;
    float tickLeftTime = TickTimeGap;
    /// The requests that each server event's listeners sent and that are still on their way.
    /// While there are any, the event heard again waits for them, and is then heard once, so that
    /// a server that repeats itself costs one reload at a time, not one for each time it spoke.
    struct Reload {
        int inFlight = 0;
        bool isHeardAgain = false;
    };
    std::map<std::string, Reload> reloads;
    /// The server event whose listeners are running now.
    std::string hearing;
};
