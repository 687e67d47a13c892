/*
 * Pulls the times in a player's record back to what the server's clock allows, changing the record
 * in place. One calendar is worked out from the server's time, and each stamp is then held to one
 * of its limits: now, the next midnight or the next month. Every limit is applied as a minimum, so
 * a time is only ever moved earlier, and a second pass with the same server time changes nothing.
 */
#include "app/time_ahead.h"

#include "app/user_vo.h"
#include "base/clock.h"
#include "modes/arena/pvp_mgr.h"
#include "rewards/recruit/recruit_type.h"
#include "rewards/recruit/recruit_vo.h"

namespace {

/// The server's moment, and its next daily and monthly resets.
struct ServerCalendar {
    int64_t now;
    int64_t nextMidnight;
    int64_t nextMonth;

    explicit ServerCalendar(int64_t time)
        : now(time), nextMidnight((Clock::UtcDayNumber(time) + 1) * Clock::kDay) {
        const CivilTime today = Clock::Utc(time);
        // In December this passes month 13, so FromUtcDate has to carry it into January of the
        // next year.
        nextMonth = Clock::FromUtcDate(today.year, today.month + 1, 1);
    }

    // With the server at 1000, a stamp of 1300 becomes 1000 and one of 900 stays.
    void Moment(int64_t& stamp) const { stamp = std::min(stamp, now); }
    // A reset that is already overdue stays overdue, so it still takes place.
    void DailyReset(int64_t& due) const { due = std::min(due, nextMidnight); }
    void DailyReset(TimeCounterVo& counter) const { DailyReset(counter.resetTimestamp); }
    void MonthlyReset(TimeCounterVo& counter) const {
        counter.resetTimestamp = std::min(counter.resetTimestamp, nextMonth);
    }

    // The last draw is held to now for every kind of pool, the refresh only for free ones.
    void Pool(RecruitVo* record) const {
        if (!record) return;
        Moment(record->lastRecruitTime);
        // A featured pool's refresh is its window's end, which the table fixed.
        if (RecruitType{record->recruitType} == RecruitType::Free) DailyReset(record->refreshTime);
    }
    void Surprises(SupriseRewardVo& record) const {
        DailyReset(record.resetTimestamp);
        for (auto& [kind, counter] : record.dictDailyTimeCounters) {
            if (counter) DailyReset(*counter);
        }
    }
};

}  // namespace

void TimeAhead::BringBack(UserVo& record, int64_t serverNow) {
    const ServerCalendar server(serverNow);

    server.Moment(record.lastSavedTime);
    server.Moment(record.lastLoginDateTime);
    server.Moment(record.enterBackgroundTime);
    server.Moment(record.signInVo.lastSignInTime);
    server.Moment(record.battleStageVo.lastCollectTime);
    for (auto& [stage, island] : record.islandVos) {
        if (island) server.Moment(island->quitGameTime);
    }

    // This is held to one full wait from now, not to now itself, so that a wait still running by
    // the server's time keeps its end.
    record.pvpWorshipTime = std::min(record.pvpWorshipTime, serverNow + PvPMgr::WorshipWaitSeconds);
    server.DailyReset(record.battleStageVo.resetBattleCountTime);
    server.DailyReset(record.cardResetTimeCounter);
    server.DailyReset(record.newPvpVo.dailyTimeCounter);
    server.DailyReset(record.battleIslandVo.dailyTimeCounter);
    server.MonthlyReset(record.battleIslandVo.mouthTimeCounter);
    server.Surprises(record.supriseRewardVo);
    server.DailyReset(record.tradeVo.resetTimeStamp);
    server.DailyReset(record.activityTreasureVo.taskRefreshTime);
    server.DailyReset(record.activityJigsawVo.taskRefreshTime);
    server.DailyReset(record.vip.dailyResetClaimRewardTime);
    server.DailyReset(record.sVip.dailyResetClaimRewardTime);
    server.DailyReset(record.packLoginVo.claimTime);
    server.DailyReset(record.shopDailyDiamondVo.resetTime);
    server.DailyReset(record.shopOv.dailyShopVo.refreshTimeStamp);
    server.DailyReset(record.shopOv.dailyShopVo.svipRefreshTimeStamp);
    for (const auto& pool : record.shopOv.recruitVos) server.Pool(pool.get());

    // Events carry pools, shops and surprise rewards of their own, which need the same limits as
    // the main record's. Empty entries are skipped at each level.
    for (auto& [id, event] : record.eventMgrVo.eventVoDict) {
        if (!event) continue;
        for (auto& [kind, pool] : event->shopVo.recruitVoDicts) server.Pool(pool.get());
        for (auto& [cell, shop] : event->coinShopDict) {
            if (shop) server.DailyReset(shop->refreshTime);
        }
        server.Surprises(event->supriseRewardVo);
    }
}
