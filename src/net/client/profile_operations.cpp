// Public profiles and the leaderboards of events.

#include "base/record_json.h"
#include "events/event_rank_vo.h"
#include "net/client/operation.h"
#include "net/client/profile_messages.h"
#include "net/proto/player.pb.h"

// Uses the short form of `Send`, which has no failure handler: `cb` runs on success only, and a
// refusal does not reach the caller.
void ServerAPI::SetProfile(Owner* owner, const ProfileUpload& info, Action cb) {
    Operation<message::ProfileSet> set;
    message::MsgPlayerProfile& profile = *set.up.mutable_info();
    profile.set_name(info.name);
    profile.set_avatar(info.avatar);
    profile.set_rank(info.stage);
    profile.set_power(info.power);
    profile.set_defencecards(ToJsonText(info.cards));
    profile.set_powerpvp(info.powerPvp);
    // Without an arena team the field stays unset, rather than carrying the text of an empty list.
    if (!info.pvpCards.empty()) profile.set_pvpdefencecards(ToJsonText(info.pvpCards));
    set.Send(*this, owner, cb);
}

void ServerAPI::GetProfile(Owner* owner, int64_t playerId, PlayerTeamType type,
                           Callback<PlayerProfileVo> cb, Action failCb) {
    Operation<message::ProfileGet> get;
    get.up.set_playerid(playerId);
    get.up.set_type(static_cast<int>(type));
    // The reply comes after this method has returned, so the callbacks and the type are captured
    // by value.
    const auto onReply = [type, cb, failCb](message::ProfileGet::Down& down) {
        // An answer can be OK and still hold no profile; that counts as a failure.
        if (!down.has_msgplayerprofiledetail()) return CallIfSet(failCb);
        message::MsgPlayerProfile& profile = *down.mutable_msgplayerprofiledetail();
        // `ReadProfile` takes the larger of the two powers, so the one not asked for is cleared
        // first. With 900 and 1200, a `Normal` request would otherwise show 1200 instead of 900.
        if (type == PlayerTeamType::PvP) profile.clear_power();
        if (type == PlayerTeamType::Normal) profile.clear_powerpvp();
        CallIfSet(cb, ReadProfile(profile, type));
    };
    get.Send(*this, owner, Patience::UntilTimeOut, onReply, OnAnyFailure(failCb));
}

void ServerAPI::UploadEventRankScore(Owner* owner, const std::string& rankKey, double score,
                                     Action cb) {
    Operation<message::ActivityRankUpdate> update;
    update.up.set_type(rankKey);
    update.up.set_score(score);
    update.Send(*this, owner, cb);
}

void ServerAPI::GetEventRankList(Owner* owner, const std::string& rankKey, int start, int end,
                                 Callback<std::vector<EventRankVo>, int64_t, double> cb,
                                 Action failCb) {
    Operation<message::ActivityRankList> list;
    list.up.set_type(rankKey);
    list.up.set_rankstart(start);
    list.up.set_rankend(end);
    // Places 11 to 20 give a bound of 10. An `end` before `start` gives 0: the rows are then all
    // skipped, but `cb` still gets the own place and score.
    list.AtMost(message::ActivityRankList::Down::kListFieldNumber, PlacesAsked(start, end));
    // `start` is kept for the reply because the rows are numbered from it: asked from 11, the
    // first row gets rank 11.
    const auto onReply = [start, cb](message::ActivityRankList::Down& down) {
        CallIfSet(cb,
                  ReadRankRows<EventRankVo>(down.list(), start,
                                            &message::MsgActivityPlayerProfile::score),
                  down.myrank(), down.myscore());
    };
    list.Send(*this, owner, Patience::UntilTimeOut, onReply, OnAnyFailure(failCb));
}
