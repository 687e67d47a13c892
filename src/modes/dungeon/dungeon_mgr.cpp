/*
 * Runs the dungeon's progress on top of a `DungeonVo` record that it points to but does not own.
 * `Init` binds the record, then `Tick` asks the schedule for changes and loads the window's levels
 * before it tells listeners. A reward's state is not stored as such: it follows from the current
 * level, the token and the list of collected keys, so these three must change together with care.
 * Most setters mark the user dirty, while buying the token and collecting a reward save at once.
 */
#include "modes/dungeon/dungeon_mgr.h"

#include <algorithm>

#include "modes/dungeon/dungeon_vo.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/reward_manager.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"

namespace {

std::vector<ActivityWindow> ConfiguredWindows() {
    std::vector<ActivityWindow> windows;
    for (const ActivityDungeonCfg& row : ActivityDungeonCfgMgr::Instance().Dict()) {
        windows.push_back({row.ID, row.startTime, row.endTime});
    }
    return windows;
}

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

WindowRecord DungeonMgr::Window() const {
    return {data->id, data->startTime, data->endTime, data->isActive};
}

void DungeonMgr::Init(DungeonVo& vo) {
    data = &vo;
    // `data` has to be set before this, because `Window()` reads the record without testing the
    // pointer.
    schedule.Init(ConfiguredWindows(), Window(), Tools::GetSystemTimeInSeconds());
    // The levels of the record's window, also after its end, so that the list still reads.
    LoadStagesOfWindow();
}

// A window id that the table lacks leaves the list empty. Then no level can be looked up and no
// reward counts as claimable.
void DungeonMgr::LoadStagesOfWindow() {
    if (const ActivityDungeonCfg* row = ActivityDungeonCfgMgr::Instance().GetDataByID(data->id)) {
        InitStages(row->levelGroup);
    } else {
        stageCfgs.clear();
    }
}

void DungeonMgr::Tick(float) {
    if (!data) return;
    const int64_t now = Tools::GetSystemTimeInSeconds();
    switch (schedule.Tick(Window(), now, Game::user->Stage())) {
        case ActivitySchedule::Change::None: return;
        // A new window loads its levels, then resets progress, then emits, so that a listener
        // finds the new list and level 1 together.
        case ActivitySchedule::Change::Started:
            LoadStagesOfWindow();
            StartActive();
            Emit(Event::ActivityStarted);
            return;
        // The same window goes on, so `StartActive` is left out: calling it here would wipe the
        // level, the token and the collected keys.
        case ActivitySchedule::Change::Resumed:
            LoadStagesOfWindow();
            Emit(Event::ActivityStarted);
            return;
        // Levels and progress stay as they are, so rewards of passed levels can still be collected
        // until the next start clears them.
        case ActivitySchedule::Change::Ended: Emit(Event::ActivityEnded); return;
    }
}

void DungeonMgr::InitStages(int group) {
    stageCfgs.clear();
    for (const ActivityDungeonStageCfg& row : ActivityDungeonStageCfgMgr::Instance().Dict()) {
        if (row.group == group) stageCfgs.push_back(row);
    }
}

void DungeonMgr::StartActive() {
    data->isActive = true;
    data->isTokenBuyed = false;
    data->rewardClaimState.Clear();
    // Reset before the `UserSet` call below, which reads the time back and so reports the new
    // value.
    Game::user->SetKnifeGameTime(0);
    data->curLevel = 1;
    data->doubleRewardsId.clear();
    data->challengeCollectedRewards.clear();
    EventAnalyticsMgr::UserSet("KnifeGameTime", Game::user->KnifeGameTime());
    Game::user->MarkIdleProgress();
}

bool DungeonMgr::IsActive() const {
    return data && data->isActive;
}

// Does not ask whether the window runs, which lets `IsCanShowEntry` keep the entry up after the
// end while something is left to collect.
bool DungeonMgr::IsCanClaimReward() const {
    return std::ranges::any_of(stageCfgs, [this](const ActivityDungeonStageCfg& row) {
        return GetChallengeRewardState(row.level, false) == RewardState::CanCollect ||
               GetChallengeRewardState(row.level, true) == RewardState::CanCollect;
    });
}

int DungeonMgr::CurLevel() const {
    return data ? data->curLevel : 1;
}

// The level is stored as given. It has to go one past the last for the last rewards to open: with
// 10 levels, level 10 becomes collectable at 11.
void DungeonMgr::SetCurLevel(int level) {
    data->curLevel = level;
    Game::user->MarkDataDirty();
    Emit(Event::LevelChanged, level);
}

int64_t DungeonMgr::ActivityEndCountDown() const {
    return data ? data->endTime - Tools::GetSystemTimeInSeconds() : 0;
}

// Points into `stageCfgs`, so the result must not be kept across `InitStages`, which clears and
// refills that list.
const ActivityDungeonStageCfg* DungeonMgr::GetStageCfg(int level) const {
    const auto found = std::ranges::find(stageCfgs, level, &ActivityDungeonStageCfg::level);
    return found == stageCfgs.end() ? nullptr : &*found;
}

bool DungeonMgr::IsTokenActive() const {
    return data && data->isTokenBuyed;
}

// Advanced rewards of levels already passed turn from Locked to CanCollect with this, as their
// state is worked out anew on each call.
void DungeonMgr::MarkKnifeTokenBuyed() {
    data->isTokenBuyed = true;
    Emit(Event::TokenBuyed);
    Game::user->Save();
}

// The advanced reward's key ends in "_n" and the normal one's in "_adv". Saved records hold these
// keys, so they stay as they are.
std::string DungeonMgr::CollectedKey(int level, bool isAdv) {
    return std::to_string(level) + (isAdv ? "_n" : "_adv");
}

// With current level 3 and no token, level 4 is Locked for both rewards, level 3 is Unlocked for
// the normal one and Locked for the advanced, and level 2 is CanCollect for the normal one and
// Locked for the advanced.
RewardState DungeonMgr::GetChallengeRewardState(int level, bool isAdv) const {
    const int cur = CurLevel();
    const bool isLockedByToken = isAdv && !IsTokenActive();
    if (level > cur) return RewardState::Locked;
    if (level == cur) return isLockedByToken ? RewardState::Locked : RewardState::Unlocked;
    // Looked up before the token counts, so a collected reward reads as Collected whatever the
    // token says.
    if (Contains(data->challengeCollectedRewards, CollectedKey(level, isAdv))) {
        return RewardState::Collected;
    }
    return isLockedByToken ? RewardState::Locked : RewardState::CanCollect;
}

void DungeonMgr::MarkChallengeRewardCollected(int level, bool isAdv) {
    data->challengeCollectedRewards.push_back(CollectedKey(level, isAdv));
    Game::user->MarkDataDirty();
}

std::optional<RewardData> DungeonMgr::CollectChallengeReward(int level, bool isAdv) {
    // This test is what keeps a reward from being paid twice, since marking appends its key
    // without looking for it first.
    if (GetChallengeRewardState(level, isAdv) != RewardState::CanCollect) return std::nullopt;
    const std::optional<RewardData> reward = GetLevelReward(level, isAdv);
    if (!reward) return std::nullopt;
    Game::bagMgr->AddBagProp(reward->propType, reward->propNum, 0);
    MarkChallengeRewardCollected(level, isAdv);
    // Saved after both the prop and the mark, so that one save holds the two.
    Game::user->Save();
    EventAnalyticsMgr::LogEvent(
        "dungeon_challenge_collect",
        {{"dungeon_stage", level}, {"is_doubled", IsLevelRewardDoubled(level)}});
    return reward;
}

// The doubling belongs to the level, so it applies to the normal and the advanced reward alike: 50
// pays 100. A level listed twice still doubles once.
std::optional<RewardData> DungeonMgr::GetLevelReward(int level, bool isAdv) const {
    std::optional<RewardData> reward = GetChallengeReward(level, isAdv);
    if (reward && IsLevelRewardDoubled(level)) reward->propNum *= 2;
    return reward;
}

// Has to come before the level's reward is collected, as the amount is worked out at that moment
// and nothing is paid later.
void DungeonMgr::MarkDoubleRewarded(int level) {
    data->doubleRewardsId.push_back(level);
    Game::user->MarkDataDirty();
    Emit(Event::RewardDoubled, level);
}

bool DungeonMgr::IsLevelRewardDoubled(int level) const {
    return data && Contains(data->doubleRewardsId, level);
}

std::optional<RewardData> DungeonMgr::GetChallengeReward(int level, bool isAdv) const {
    const ActivityDungeonStageCfg* row = GetStageCfg(level);
    if (!row) return std::nullopt;
    return PraseRewards(*row)[isAdv ? 1 : 0];
}

RewardList DungeonMgr::PraseRewards(const ActivityDungeonStageCfg& stageCfg) {
    return {RewardData(stageCfg.propId, static_cast<double>(stageCfg.num)),
            RewardData(stageCfg.propIdAdv, static_cast<double>(stageCfg.numAdv))};
}

// The current level counts as ahead: at level 3 of 5, levels 1 and 2 go to `list1` and 3 to 5 to
// `list2`. Both lists are appended to, not cleared, and the amounts are the rows' own, without
// doubling.
void DungeonMgr::GetAdvRewards(RewardList& list1, RewardList& list2) const {
    RewardList passed;
    RewardList ahead;
    for (const ActivityDungeonStageCfg& row : stageCfgs) {
        (row.level < CurLevel() ? passed : ahead).push_back(PraseRewards(row)[1]);
    }
    std::ranges::move(RewardManager::MegerRewards(passed), std::back_inserter(list1));
    std::ranges::move(RewardManager::MegerRewards(ahead), std::back_inserter(list2));
}
