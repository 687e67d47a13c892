/*
 * Runs a race between the player and a field of robots made from a table, with its record kept in
 * the user's data and reached through dataVo. Init must come first, since it sets that pointer and
 * listens for the task that starts a race. From then on tasks and stage changes add the player's
 * points, while the second's tick moves the robots on, records the player's place at each day's
 * end and finally ends the race. Changes of score are followed by ReSortRank, so the list stays in
 * order with the leader in front. Prizes are paid by the recorded places, not by the live rank.
 */
#include "activities/stage_competition/activity_stage_competition_mgr.h"

#include <algorithm>

#include "activities/stage_competition/stage_competition_vo.h"
#include "base/clock.h"
#include "base/random.h"
#include "config/activity_tables.h"
#include "config/island_tables.h"
#include "islands/island_mgr.h"
#include "islands/task/task_mgr.h"
#include "rewards/reward_manager.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"

namespace {

/// A robot counts half the time while the game runs; after an absence of this long, a random
/// share of at most an hour.
constexpr int64_t SpanTimeLimit = 1800;
constexpr int64_t kMostCountedSeconds = 3600;
// With kPaceBelow this moves a robot's pace from 10 points below its iQ to about 30 above: an iQ
// of 100 gives a share from 0.9 to about 1.3.
constexpr int kPaceSpread = 40;
constexpr int kPaceBelow = 10;
/// Two premium recruit tickets for a rank that no row pays.
constexpr int kFallbackTickets = 2;

int64_t Now() {
    return Tools::GetSystemTimeInSeconds();
}

}  // namespace

// --- one racer ------------------------------------------------------------------------------

void StageCompetitionRank::ResetScore(StageCompetitionRankVo& racer, int64_t systemTime) {
    // Turns the time since lastTime into points at a freshly drawn pace, then carries the points
    // over the islands. A clock that went back gives a negative span, which counts as 0.
    const int64_t span = systemTime - racer.lastTime;
    // A span of 1000 seconds counts as 500. A span of 7200 is first cut to 3600 and then
    // multiplied by the random share.
    const int64_t counted =
        span < SpanTimeLimit
            ? std::max<int64_t>(0, int64_t(double(span) * 0.5))
            : int64_t(double(Random::Value()) * double(std::min(span, kMostCountedSeconds)));
    const ActivityStageCompetitionTimeCfg* pace =
        ActivityStageCompetitionTimeCfgMgr::Instance().GetDataByID(racer.stage);
    // Without a row for its stage the robot stands still; lastTime is left alone.
    if (!pace) return;
    // Single precision on purpose: the pace of the rules is a float, so r = 30 gives 99, not 100.
    const int r = int(Random::Value() * float(kPaceSpread));
    // With iQ 100 and r 10 the share is 1.0, so a QuestBaseTime of 2 gives a point every 120
    // seconds. With r 0 it is 0.9 and the interval grows to 133.
    const float share = float(racer.iQ + r - kPaceBelow) / 100.0f;
    const float seconds = pace->QuestBaseTime * 60.0f / share;
    // A share of 0 makes the seconds infinite and a negative one makes them negative; neither may
    // reach the cast. An interval of 0 then yields no points instead of a division by zero.
    const int64_t interval = share > 0 && seconds > 0 ? int64_t(seconds) : 0;
    const int64_t points = interval > 0 ? counted / interval : 0;
    // Leaving before lastTime moves lets short spans add up until they are worth a point.
    if (points < 1) return;
    racer.score += int(points);
    racer.curStageScore += int(points);
    // Keeps the unused remainder: 500 counted seconds at an interval of 120 give 4 points, and
    // lastTime is set 20 seconds before systemTime.
    racer.lastTime = systemTime + points * interval - counted;
    // One update can cross several islands. With taskCount 12 and 15 points on the island, the
    // robot moves on with 3 and gains the stage bonus; a missing row or a taskCount of 0 ends the
    // loop.
    for (const IslandCfg* island = IslandCfgMgr::Instance().GetDataByID(racer.stage);
         island && island->taskCount > 0 && racer.curStageScore >= island->taskCount;) {
        const IslandCfg* next = IslandCfgMgr::Instance().GetDataByID(racer.stage + 1);
        if (!next) break;  // the last island: the robot stays and keeps its points
        racer.curStageScore -= island->taskCount;
        racer.stage += 1;
        racer.score += ActivityStageCompetitionMgr::AddScoreStageChange;
        island = next;
    }
}

bool StageCompetitionRank::IsTopTwenty(const StageCompetitionRankVo& racer) {
    // Rank 20 passes and 21 does not; ReSortRank counts ranks from 1.
    return racer.rank < ActivityStageCompetitionMgr::ShownRanks + 1;
}

std::string StageCompetitionRank::GetAvatarId(const StageCompetitionRankVo& racer, int spanDay) {
    auto& table = ActivityStageCompetitionInitCfgMgr::Instance();
    // Ids below 1 borrow the first row's pictures.
    const ActivityStageCompetitionInitCfg* row = table.GetDataByID(racer.id < 1 ? 1 : racer.id);
    if (!row) return "";
    const int icon = spanDay < 1    ? row->HeadIcon_1
                     : spanDay == 1 ? row->HeadIcon_2
                                    : row->HeadIcon_3;
    // A picture of 0 means none for that day, so the first day's picture stands in.
    return std::to_string(icon != 0 ? icon : row->HeadIcon_1);
}

// --- the race -------------------------------------------------------------------------------

void ActivityStageCompetitionMgr::Init() {
    // Points into the user's own record and does not own it, so changes made through it are
    // changes to that record.
    dataVo = &Game::user->StageCompetitionVo();
    events.Clear();
    events.On(*Game::islandMgr->taskManager, TaskMgr::Event::TaskCompletedCountChange, this,
              &ActivityStageCompetitionMgr::EventTaskCompletedCountChange);
    // The subscription above has to come before this return, because its handler is what starts a
    // race when none runs.
    if (!HasActivity()) return;
    // The field must exist before the ranks are reckoned. The call after it catches up on days
    // that ended while the game was closed, and only then may the race be ended.
    InitStageCompetitionRankDatas();
    CalcDailyRankReward();
    CheckEndActivity(Now());
}

bool ActivityStageCompetitionMgr::HasActivity() const {
    return dataVo && dataVo->activeTime > 0;
}

void ActivityStageCompetitionMgr::StartActivity() {
    const int64_t now = Now();
    // Rounds down to the full hour, so the days end on the hour: a start at 10:45 counts from
    // 10:00, and the first day lasts 23 hours and 15 minutes.
    dataVo->activeTime = now - now % Clock::kHour;
    InitStageCompetitionRankDatas();
    CalcDailyRankReward();
    Game::user->MarkDataDirty();
}

void ActivityStageCompetitionMgr::EventTaskCompletedCountChange() {
    if (!HasActivity()) {
        // Both values must match exactly, so a later task on the same island does not start a
        // race. The starting task earns no point here, as the new racer already begins with 1.
        if (Game::user->Stage() == StageLimit &&
            Game::islandMgr->taskManager->TaskCompletedCount() == TaskLimit) {
            StartActivity();
        }
        return;
    }
    if (!Game::islandMgr->IsNormalModel() || !selfRankVo) return;
    selfRankVo->score += AddScoreTaskFinished;
    ReSortRank(true);
    Game::user->MarkDataDirty();
    Emit(Event::ScoreChanged);
}

void ActivityStageCompetitionMgr::InitStageCompetitionRankDatas() {
    auto& field = dataVo->rankVos;
    if (!field.empty()) {
        // A stored field is taken up again with its scores. Only the ids are filled in and the
        // player's racer is found; selfRankVo stays null if there is none, which its users check.
        ResetIds();
        const auto self =
            std::ranges::find_if(field, [](const auto& racer) { return racer->isSelf; });
        selfRankVo = self == field.end() ? nullptr : *self;
    } else {
        const int64_t now = Now();
        for (const ActivityStageCompetitionInitCfg& row :
             ActivityStageCompetitionInitCfgMgr::Instance().Dict()) {
            auto robot = std::make_shared<StageCompetitionRankVo>();
            robot->name = row.name;
            robot->score = row.Score;
            // The table's starting points also count towards the robot's first island.
            robot->curStageScore = row.Score;
            robot->stage = row.Stage;
            robot->iQ = row.IQ;
            robot->lastTime = now;
            robot->id = row.ID;
            field.push_back(robot);
        }
        selfRankVo = std::make_shared<StageCompetitionRankVo>();
        selfRankVo->name = Game::user->Name();
        selfRankVo->stage = Game::user->Stage();
        selfRankVo->score = 1;  // the task that started the race
        selfRankVo->lastTime = now;
        selfRankVo->isSelf = true;
        // The list and selfRankVo share one object, so points added through selfRankVo show in the
        // ranking at once.
        field.push_back(selfRankVo);
    }
    ReSortRank(true);
}

void ActivityStageCompetitionMgr::ReSortRank(bool emitEvent) {
    auto& field = dataVo->rankVos;
    // The sort is stable, so equal scores keep their earlier order. The player is added last and
    // so starts behind robots with the same score.
    std::ranges::stable_sort(field, std::greater<>{},
                             [](const auto& racer) { return racer->score; });
    for (size_t place = 0; place < field.size(); ++place) field[place]->rank = int(place) + 1;
    if (emitEvent) Emit(Event::RankChanged);
}

void ActivityStageCompetitionMgr::ResetRobotScore(int64_t time) {
    for (const auto& racer : dataVo->rankVos) {
        if (!racer->isSelf) StageCompetitionRank::ResetScore(*racer, time);
    }
}

void ActivityStageCompetitionMgr::CalcDailyRankReward() {
    if (!HasActivity()) return;
    const int64_t now = Now();
    // Whole days since the start: 90000 seconds give 1.
    spanDay = int((now - dataVo->activeTime) / Clock::kDay);
    // A heat is ranked with the robots as they stood at its day's end, and the player's score now.
    for (int day = 1; day <= HeatDays; ++day) {
        // A recorded day is never reckoned again, so later points cannot change its place.
        if (spanDay < day || dataVo->dailyRankData.ContainsKey(day)) continue;
        // Robots only move forward in time, so the days are taken in ascending order and the
        // present comes after the loop. The sort stays silent here because these standings are
        // only passed through.
        ResetRobotScore(dataVo->activeTime + day * Clock::kDay);
        ReSortRank(false);
        dataVo->dailyRankData.Add(day, selfRankVo ? selfRankVo->rank : 0);
    }
    ResetRobotScore(now);
    ReSortRank(true);
    // Counts down to the end of the running day: with spanDay 1 that is two days after the start.
    countdown = dataVo->activeTime + (spanDay + 1) * Clock::kDay - now;
    Game::user->MarkIdleProgress();
}

void ActivityStageCompetitionMgr::CheckResetRobotScore(int64_t systemTime) {
    // More than 40 seconds must have passed. lastSortTime begins at 0, so the first tick gets
    // through.
    if (systemTime - lastSortTime <= ResetRobotInterval) return;
    lastSortTime = systemTime;
    CalcDailyRankReward();
}

void ActivityStageCompetitionMgr::CheckEndActivity(int64_t systemTime) {
    if (!HasActivity() || systemTime < dataVo->activeTime + delayRewardTime) return;
    // Cleared before the event goes out, so listeners already find HasActivity false.
    Clear();
    Emit(Event::EndActivity);
}

// Overwrites the record in place, which keeps dataVo valid. selfRankVo must go as well, or it
// would keep the old racer alive and GetSelfData would still return it.
void ActivityStageCompetitionMgr::Clear() {
    *dataVo = StageCompetitionVo{};
    selfRankVo = nullptr;
    spanDay = 0;
    countdown = 0;
    Game::user->MarkIdleProgress();
}

void ActivityStageCompetitionMgr::TickPerSecond() {
    if (HasActivity()) {
        const int64_t now = Now();
        countdown = dataVo->activeTime + (spanDay + 1) * Clock::kDay - now;
        // A day has ended: the reckoning records the place and renews spanDay and countdown before
        // SpanDay tells the listeners.
        if (countdown < 1) {
            CalcDailyRankReward();
            Emit(Event::SpanDay);
        }
        CheckResetRobotScore(now);
        CheckEndActivity(now);
    }
    // Sent even when no race runs, so that the side bar's entry and the dialog notice the end.
    Emit(Event::CountDown);
}

void ActivityStageCompetitionMgr::StageChange() {
    if (!HasActivity() || !selfRankVo) return;
    selfRankVo->score += AddScoreStageChange;
    selfRankVo->stage = Game::user->Stage();
    ReSortRank(true);
    Game::user->MarkDataDirty();
    Emit(Event::ScoreChanged);
    Json::Array ranks;
    for (const auto& racer : TopTwentyRankDatas()) {
        if (ranks.size() == 10) break;
        ranks.push_back(
            Json::Object{{"id", racer->id}, {"score", racer->score}, {"rank", racer->rank}});
    }
    EventAnalyticsMgr::LogEvent("stageCompetitionRankInfo", {{"selfRank", selfRankVo->rank},
                                                             {"selfScore", selfRankVo->score},
                                                             {"rankTime", GetEndCountdown()},
                                                             {"ranks", ranks}});
}

int64_t ActivityStageCompetitionMgr::GetEndCountdown() const {
    return HasActivity() ? dataVo->activeTime + delayRewardTime - Now() : 0;
}

const std::vector<std::shared_ptr<StageCompetitionRankVo>>&
ActivityStageCompetitionMgr::StageCompetitionDatas() const {
    return dataVo->rankVos;
}

std::vector<std::shared_ptr<StageCompetitionRankVo>>
ActivityStageCompetitionMgr::TopTwentyRankDatas() const {
    const auto& field = dataVo->rankVos;
    // A copy of the list's front, but of shared pointers: the racers are the live ones. A field of
    // 12 gives 12.
    return {field.begin(),
            field.begin() + std::min<ptrdiff_t>(ShownRanks, ptrdiff_t(field.size()))};
}

RewardData ActivityStageCompetitionMgr::GetRewardDataByRank(int rank) {
    for (const ActivityStageCompetitionRewardCfg& row :
         ActivityStageCompetitionRewardCfgMgr::Instance().Dict()) {
        // Both bounds are inclusive, and the first row that covers the rank wins.
        if (row.rankMin <= rank && rank <= row.rankMax) {
            return RewardData(row.propId, double(row.propNum), row.propParam);
        }
    }
    return RewardData(PropType::PremiumRecruitTicket, double(kFallbackTickets));
}

int ActivityStageCompetitionMgr::GetDayRank(int day) const {
    return HasActivity() ? dataVo->dailyRankData.Get(day, 0) : 0;
}

std::optional<RewardData> ActivityStageCompetitionMgr::GetDayReward(int day) const {
    const int rank = GetDayRank(day);
    // Rank 0 stands for no recorded place and pays nothing.
    if (rank < 1) return std::nullopt;
    return GetRewardDataByRank(rank);
}

// A race that has gone has nothing left to claim, whatever day it had reached.
bool ActivityStageCompetitionMgr::IsCanClaimReward(int day) const {
    // Day 2 opens when spanDay reaches 2, that is 48 hours after the start. The mere presence of
    // the day's key marks it as claimed.
    return HasActivity() && spanDay >= day && !dataVo->dictRewardState.ContainsKey(day);
}

bool ActivityStageCompetitionMgr::IsHasReward() const {
    for (int day = 1; day <= HeatDays; ++day) {
        if (IsCanClaimReward(day)) return true;
    }
    return false;
}

std::optional<RewardData> ActivityStageCompetitionMgr::ClaimReward(int day) {
    if (!IsCanClaimReward(day)) return std::nullopt;
    const std::optional<RewardData> reward = GetDayReward(day);
    if (!reward) return std::nullopt;
    // Marked before the reward is applied, so the same day cannot be paid a second time from
    // within that call.
    dataVo->dictRewardState.Add(day, 1);
    Game::rewardMgr->ApplyReward(*reward, From);
    // After the third day the last claim ends the race at once; while another day is unclaimed it
    // goes on until delayRewardTime. The reward was copied before, so clearing the record does not
    // touch it.
    if (spanDay > HeatDays - 1 && !IsHasReward()) {
        Clear();
        Emit(Event::EndActivity);
    }
    Game::user->Save();
    return reward;
}

void ActivityStageCompetitionMgr::ResetIds() {
    auto& field = dataVo->rankVos;
    // Looks ids up by name only when some racer has an id of 0; a name without a row keeps the id
    // it has.
    if (std::ranges::none_of(field, [](const auto& racer) { return racer->id == 0; })) return;
    for (const auto& racer : field) {
        if (const int id = GetIdByName(racer->name)) racer->id = id;
    }
}

int ActivityStageCompetitionMgr::GetIdByName(const std::string& name) {
    for (const ActivityStageCompetitionInitCfg& row :
         ActivityStageCompetitionInitCfgMgr::Instance().Dict()) {
        if (row.name == name) return row.ID;
    }
    return 0;
}
