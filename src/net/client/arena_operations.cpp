// The arena: its season, opponents, fight results, records and leaderboard.

#include "base/log.h"
#include "base/record_json.h"
#include "battle/fight/fight.h"
#include "cards/foreign_card.h"
#include "modes/arena/pvp_rank_vo.h"
#include "modes/arena/pvp_record_vo.h"
#include "net/client/operation.h"
#include "net/client/profile_messages.h"
#include "net/proto/arena.pb.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/user.h"

namespace {

/// Another player's game wrote the text, so it may be anything.
std::optional<ReportVo> ReadFightReport(const std::string& text) {
    // The size is tested before parsing, so an oversized text costs no parse. A text of exactly
    // the limit still goes on.
    if (text.size() > ConstDefine::MaxReportTextBytes) return std::nullopt;
    // Text that cannot be parsed becomes an empty Json, which has no attacker object and is
    // therefore turned away by the next test.
    const Json json = Json::Parse(text).value_or(Json());
    ReportVo report;
    if (!json["attacker"].IsObject() || !json["defender"].IsObject() || !FromJson(json, report))
        return std::nullopt;
    // A side may bring fewer cards than there are slots, but a single card too many rejects the
    // whole report instead of being cut off.
    if (std::ssize(report.attacker.cards) > Fight::kSlots ||
        std::ssize(report.defender.cards) > Fight::kSlots)
        return std::nullopt;
    // Both sides pass through here before the report is returned, so no caller gets a foreign card
    // that skipped it.
    SanitizeForeignCards(report.attacker.cards);
    SanitizeForeignCards(report.defender.cards);
    return report;
}

// Joins two sources: the players come from the report, while scores, changes and the outcome come
// from the server's item. The report must already have passed ReadFightReport.
PvpRecordVo ReadFightRecord(const message::MsgFightInfoItem& fight, const ReportVo& report) {
    using Side = ReportPlayerVo;
    // The outcome is read from the attacker's score change alone: +12 is a win, while 0 or -8 is a
    // loss and gives the defender the icon of a defence that held.
    const bool attackerWon = fight.scorechange() > 0;
    PvpRecordVo record;
    record.FightReport = fight.fightreport();
    record.fightId = fight.fightid();
    record.time = fight.time();
    record.seasonId = fight.seasonid();
    record.reportVo = report;
    // The report's attacker decides whose fight it was: unless the player's own id stands there,
    // the record counts as a defence.
    record.isDenfend = report.attacker.playerId != Game::user->Uid();
    // Revenge needs a defence that cost points and a revenge flag not yet set. A defender's change
    // of -8 allows it, a change of 0 does not.
    record.canRevenge = record.isDenfend && fight.scorechange1() < 0 && !fight.revenge();

    // In the server's item the plain fields `score` and `scorechange` belong to the attacker, and
    // those ending in 1 to the defender. Mixing them up would swap the two sides of the record.
    record.attackerInfo.player = report.attacker;
    record.attackerInfo.score = fight.score();
    record.attackerInfo.scoreChange = fight.scorechange();
    record.attackerInfo.resultIconIndex =
        attackerWon ? Side::kAttackWonIcon : Side::kAttackLostIcon;

    record.defenderInfo.player = report.defender;
    record.defenderInfo.score = fight.score1();
    record.defenderInfo.scoreChange = fight.scorechange1();
    record.defenderInfo.resultIconIndex =
        attackerWon ? Side::kDefenceFellIcon : Side::kDefenceHeldIcon;
    return record;
}

}  // namespace

// The callback also runs on failure, with the failure's code and zeros for everything else, so a
// caller must look at the code before it uses a score or a season.
void ServerAPI::LoadArena(Owner* owner,
                          Callback<ServerCode, int, int, int, int64_t, ArenaCounts> cb) {
    Operation<message::ArenaLoad>().Send(
        *this, owner, Patience::UntilTimeOut,
        [cb](message::ArenaLoad::Down& down) {
            CallIfSet(cb, ServerCode::OK, down.score(), down.initscore(), down.seasonid(),
                      down.endtime(),
                      ArenaCounts{down.placementwins(), down.fightstoday(), down.winstoday()});
        },
        [cb](ServerCode code) { CallIfSet(cb, code, 0, 0, 0, 0, ArenaCounts{}); });
}

void ServerAPI::GetChallengeList(Owner* owner, OnPlayers cb, Action failCb) {
    const auto onReply = [cb](message::ArenaRefreshEnemy::Down& down) {
        // The power that the server sent is dropped before the profiles are read, so ReadProfiles
        // finds that field at its default. This is why the reply is taken as mutable.
        for (message::MsgPlayerProfile& enemy : *down.mutable_enemy()) enemy.clear_power();
        CallIfSet(cb, ReadProfiles(down.enemy(), PlayerTeamType::PvP));
    };
    Operation<message::ArenaRefreshEnemy>()
        .AtMost(message::ArenaRefreshEnemy::Down::kEnemyFieldNumber, ConstDefine::PvpOpponentsShown)
        .Send(*this, owner, Patience::UntilTimeOut, onReply, OnAnyFailure(failCb));
}

void ServerAPI::UploadBattleRecord(Owner* owner, bool IsDetermine, int64_t enermyId, int sessionId,
                                   const std::string& revegeReportId, int botScore, bool isWin,
                                   const std::string& report, Callback<int, int> cb) {
    Operation<message::ArenaFightEnd> fight;
    fight.up.set_isdetermine(IsDetermine);
    fight.up.set_enemyplayerid(enermyId);
    fight.up.set_seasonid(sessionId);
    fight.up.set_fightid(revegeReportId);
    fight.up.set_score(botScore);
    fight.up.set_win(isWin);
    fight.up.set_fightreport(report);
    // No failure callback is given and the patience is unlimited, unlike the arena's other calls,
    // so the caller hears of this upload only through a reply.
    fight.Send(*this, owner, Patience::Unlimited, [cb](message::ArenaFightEnd::Down& down) {
        CallIfSet(cb, down.score(), down.scorechange());
    });
}

void ServerAPI::GetRecordList(Owner* owner, Callback<std::vector<PvpRecordVo>> cb, Action failCb) {
    const auto onReply = [cb](message::ArenaLoadFightHistory::Down& down) {
        std::vector<PvpRecordVo> records;
        for (const message::MsgFightInfoItem& fight : down.list()) {
            // An unusable report costs only its own record: of 20 fights with one bad report, 19
            // reach the callback, in the server's order. If none is usable, the callback gets an
            // empty list.
            if (const std::optional<ReportVo> report = ReadFightReport(fight.fightreport()))
                records.push_back(ReadFightRecord(fight, *report));
            else
                Log::Warn("Fight {} has no usable report", fight.fightid());
        }
        CallIfSet(cb, std::move(records));
    };
    Operation<message::ArenaLoadFightHistory>()
        .AtMost(message::ArenaLoadFightHistory::Down::kListFieldNumber,
                ConstDefine::PvpHistoryLength)
        .Send(*this, owner, Patience::UntilTimeOut, onReply, OnAnyFailure(failCb));
}

void ServerAPI::GetRankList(Owner* owner, int start, int end,
                            Callback<std::vector<PvpRankVo>, int> cb, Action failCb) {
    Operation<message::ArenaLoadRankList> list;
    list.up.set_rankstart(start);
    list.up.set_rankend(end);
    // The limit follows from the places asked for, not from a fixed constant, so a wider range
    // allows a longer reply.
    list.AtMost(message::ArenaLoadRankList::Down::kListFieldNumber, PlacesAsked(start, end));
    // `start` is captured by value for the row reader, since the reply comes after this method has
    // returned. The score getter tells that shared reader which of a profile's values this list
    // ranks by.
    const auto onReply = [start, cb](message::ArenaLoadRankList::Down& down) {
        CallIfSet(
            cb, ReadRankRows<PvpRankVo>(down.list(), start, &message::MsgPlayerProfile::arenascore),
            down.myrank());
    };
    list.Send(*this, owner, Patience::UntilTimeOut, onReply, OnAnyFailure(failCb));
}
