/*
 * Keeps a player's progress through a timed activity and works out which rewards can be taken.
 * Init ties the manager to the saved record and the config tables and has to come first: many
 * queries answer with a neutral value without a record, but the calls that change progress mostly
 * use it directly. Tick then follows the activity's schedule and wipes the progress when a new run
 * starts. Reward states are not stored but derived from the unlocked level, the stars, the token
 * and the lists of what was collected, so a change to one of these shows at the next query.
 */
#include "modes/conquest/occupy_battle_mgr.h"

#include <algorithm>

#include "config/activity_tables.h"
#include "modes/conquest/occupy_battle_vo.h"
#include "rewards/reward_manager.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"

namespace {

std::vector<ActivityWindow> ConfiguredWindows() {
    std::vector<ActivityWindow> windows;
    for (const ActivityOcupyStageCfg& row : ActivityOcupyStageCfgMgr::Instance().Dict()) {
        windows.push_back({row.ID, row.startTime, row.endTime});
    }
    return windows;
}

bool Contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

// Gives the schedule the saved side of the activity, both at Init and at every Tick. `data` must
// be set.
WindowRecord OccupyBattleMgr::Window() const {
    return {data->id, data->startTime, data->endTime, data->isActive};
}

// Keeps a pointer to `vo`, which therefore has to outlive its use here. The tables are copied, and
// the old rows replaced, so a second call does not double them.
void OccupyBattleMgr::Init(OccupyBattleVo& vo) {
    data = &vo;
    schedule.Init(ConfiguredWindows(), Window(), Tools::GetSystemTimeInSeconds());
    stageCfgs.clear();
    for (const OcupyStageCfg& row : OcupyStageCfgMgr::Instance().Dict()) stageCfgs.push_back(row);
    starRewardCfgs.assign(OcupyStarRewardCfgMgr::Instance().Dict().begin(),
                          OcupyStarRewardCfgMgr::Instance().Dict().end());
    // Chests go from the lowest star threshold up; those with equal thresholds keep their table
    // order.
    std::ranges::stable_sort(starRewardCfgs, {}, &OcupyStarRewardCfg::stars);
}

void OccupyBattleMgr::Tick(float) {
    if (!data) return;
    switch (schedule.Tick(Window(), Tools::GetSystemTimeInSeconds(), Game::user->Stage())) {
        case ActivitySchedule::Change::None: return;
        case ActivitySchedule::Change::Started:
            // The reset comes before the event, so listeners find the new run's empty progress. A
            // resumed activity sends the same event but keeps its progress.
            StartActive();
            Emit(Event::ActivityStarted);
            return;
        case ActivitySchedule::Change::Resumed: Emit(Event::ActivityStarted); return;
        case ActivitySchedule::Change::Ended: Emit(Event::ActivityEnded); return;
    }
}

// Clears everything that belongs to one run, purchases included. Level 1 is then the only one
// unlocked. A new per-run field in the record needs its reset here, or it carries over into the
// next run.
void OccupyBattleMgr::StartActive() {
    data->isActive = true;
    data->isTokenBuyed = false;
    data->isBoostActive = false;
    data->unlockedMaxLv = 1;
    data->levelStars.clear();
    data->doubleRewardsId.clear();
    data->star1CollectedRewards.clear();
    data->star2CollectedRewards.clear();
    data->star3CollectedRewards.clear();
    data->starRewardsCollected.clear();
    Game::user->MarkIdleProgress();
}

bool OccupyBattleMgr::IsActive() const {
    return data && data->isActive;
}

// Looks for a chest or a level reward that can be taken at once. A reward that still waits for the
// token has the state Unlocked, not CanCollect, and does not count.
bool OccupyBattleMgr::IsCanClaimReward() const {
    const bool isChestWaiting = std::ranges::any_of(starRewardCfgs, [this](const auto& chest) {
        return GetStarRewardState(chest.ID) == StarRewardState::Unlocked;
    });
    return isChestWaiting || std::ranges::any_of(stageCfgs, [this](const OcupyStageCfg& row) {
               for (int star = 1; star <= 3; ++star) {
                   if (GetRewardState(row.level, star) == RewardState::CanCollect) return true;
               }
               return false;
           });
}

// The pointer leads into `stageCfgs` and holds until the next Init refills it. It is null when no
// row has this ID.
const OcupyStageCfg* OccupyBattleMgr::GetStageCfg(int level) const {
    const auto found = std::ranges::find(stageCfgs, level, &OcupyStageCfg::ID);
    return found == stageCfgs.end() ? nullptr : &*found;
}

// In seconds. It turns negative once the end time has passed.
int64_t OccupyBattleMgr::ActivityEndCountDown() const {
    return data ? data->endTime - Tools::GetSystemTimeInSeconds() : 0;
}

int OccupyBattleMgr::GetMaxUnlockedLevel() const {
    return data ? data->unlockedMaxLv : 1;
}

// The list starts at level 1, so level `lv` sits at `lv - 1`. Levels past its end have not been
// recorded and count as no stars.
int OccupyBattleMgr::GetLevelStarCount(int lv) const {
    if (!data || lv < 1 || static_cast<int>(data->levelStars.size()) < lv) return 0;
    return data->levelStars[lv - 1];
}

int OccupyBattleMgr::GetAllStarCount() const {
    int sum = 0;
    for (int lv = 1; lv <= kMaxLevel; ++lv) sum += GetLevelStarCount(lv);
    return sum;
}

void OccupyBattleMgr::SaveLevelStar(int lv, int star) {
    // `unlockedMaxLv` is one past the last level passed in order. With 3 unlocked, passing 3 opens
    // 4, while replaying 2 opens nothing.
    if (lv == data->unlockedMaxLv) data->unlockedMaxLv = lv + 1;
    std::vector<int>& stars = data->levelStars;
    // A level played out of order (the developer switch) fills the levels below it with no stars,
    // so that the list stays indexed by level.
    if (static_cast<int>(stars.size()) < lv - 1) stars.resize(lv - 1, 0);
    // After the filling above, the list has at least `lv - 1` entries, so the push lands at this
    // level's index. With two entries and level 5, it grows to four and then takes the fifth.
    if (static_cast<int>(stars.size()) < lv) {
        stars.push_back(star);
        Game::user->Save();
    } else if (stars[lv - 1] < star) {
        // Only a better result replaces the old one; a weaker replay changes no stars.
        stars[lv - 1] = star;
        Game::user->Save();
    }
    Emit(Event::LevelPassed, lv);
}

// Star 1 needs just a passed level; stars 2 and 3 also need that many stars and the token. With 2
// stars on a passed level, nothing collected and no token, star 2 is Unlocked and star 3 is
// Locked.
RewardState OccupyBattleMgr::GetRewardState(int level, int star) const {
    if (!data || level >= data->unlockedMaxLv) return RewardState::Locked;
    if (star < 2 || star > 3) {
        return Contains(data->star1CollectedRewards, level) ? RewardState::Collected
                                                            : RewardState::CanCollect;
    }
    const std::vector<int>& collected =
        star == 2 ? data->star2CollectedRewards : data->star3CollectedRewards;
    // Tested before the stars and the token, so a reward once taken stays Collected whatever they
    // say.
    if (Contains(collected, level)) return RewardState::Collected;
    if (GetLevelStarCount(level) < star) return RewardState::Locked;
    return data->isTokenBuyed ? RewardState::CanCollect : RewardState::Unlocked;
}

// Does not look for duplicates: CollectReward checks the state first. A star outside 1 to 3 leaves
// the record untouched.
void OccupyBattleMgr::MarkRewardCollected(int level, int star) {
    switch (star) {
        case 1: data->star1CollectedRewards.push_back(level); break;
        case 2: data->star2CollectedRewards.push_back(level); break;
        case 3: data->star3CollectedRewards.push_back(level); break;
        default: return;
    }
    Game::user->MarkDataDirty();
}

std::optional<RewardData> OccupyBattleMgr::CollectReward(int level, int star) {
    // The range check must come first, because GetRewardState treats any other star as star 1 and
    // `star - 1` indexes the rewards below.
    if (star < 1 || star > 3 || GetRewardState(level, star) != RewardState::CanCollect) {
        return std::nullopt;
    }
    const RewardList rewards = GetLevelRewards(level);
    if (rewards.empty()) return std::nullopt;
    const RewardData& reward = rewards[star - 1];
    // The reward is applied and marked before the save, so one save holds both.
    Game::rewardMgr->ApplyReward(reward, "occupy");
    MarkRewardCollected(level, star);
    Game::user->Save();
    EventAnalyticsMgr::LogEvent("occupy_collect", {{"occupy_stage", level}, {"is_doubled", false}});
    return reward;
}

// The amounts as they would be paid now, doubling included, in star order. Empty when the level
// has no row.
RewardList OccupyBattleMgr::GetLevelRewards(int level) const {
    const OcupyStageCfg* row = GetStageCfg(level);
    if (!row) return {};
    RewardList rewards = PraseRewards(*row);
    // Doubling by advert touches the first star's reward alone.
    if (IsLevelRewardDoubled(level)) rewards[0].propNum *= 2;
    return rewards;
}

// Unlocked here means ready to take, with no token involved. Levels with 3, 3 and 2 stars sum to
// 8, so a chest at 8 opens and one at 10 stays locked.
StarRewardState OccupyBattleMgr::GetStarRewardState(int id) const {
    const auto chest = std::ranges::find(starRewardCfgs, id, &OcupyStarRewardCfg::ID);
    if (!data || chest == starRewardCfgs.end()) return StarRewardState::Locked;
    if (Contains(data->starRewardsCollected, id)) return StarRewardState::Collected;
    return GetAllStarCount() >= chest->stars ? StarRewardState::Unlocked : StarRewardState::Locked;
}

std::optional<RewardData> OccupyBattleMgr::CollectStarReward(int id) {
    if (GetStarRewardState(id) != StarRewardState::Unlocked) return std::nullopt;
    // The search cannot miss: an unknown chest has the state Locked and was turned away above.
    const OcupyStarRewardCfg& chest =
        *std::ranges::find(starRewardCfgs, id, &OcupyStarRewardCfg::ID);
    const RewardData reward(chest.propId, static_cast<double>(chest.num));
    Game::rewardMgr->ApplyReward(reward, "occupyBattle");
    data->starRewardsCollected.push_back(id);
    Game::user->Save();
    EventAnalyticsMgr::LogEvent("occupy_star_collect", {{"chest", id}, {"stars", chest.stars}});
    return reward;
}

// Only notes the level; the amount changes when GetLevelRewards next reads the list.
bool OccupyBattleMgr::DoubleLevelReward(int level) {
    if (!CanDoubleLevelReward(level)) return false;
    data->doubleRewardsId.push_back(level);
    Game::user->Save();
    Emit(Event::RewardDoubled, level);
    return true;
}

// A level can be doubled once per run, and only if its row allows it.
bool OccupyBattleMgr::CanDoubleLevelReward(int level) const {
    const OcupyStageCfg* row = GetStageCfg(level);
    return data && row && row->isDouble && !IsLevelRewardDoubled(level);
}

bool OccupyBattleMgr::IsLevelRewardDoubled(int level) const {
    return data && Contains(data->doubleRewardsId, level);
}

// The order is fixed: index 0 belongs to star 1, and callers pick rewards by `star - 1`.
RewardList OccupyBattleMgr::PraseRewards(const OcupyStageCfg& stageCfg) {
    return {RewardData(stageCfg.propId1, static_cast<double>(stageCfg.num1)),
            RewardData(stageCfg.propId2, static_cast<double>(stageCfg.num2)),
            RewardData(stageCfg.propId3, static_cast<double>(stageCfg.num3))};
}

// Sums up what the token covers, the rewards of stars 2 and 3, at their undoubled amounts. With
// level 4 unlocked, levels 1 to 3 go to `list1` and the rest to `list2`, regardless of stars
// earned or rewards collected. Results are appended to what the lists already hold.
void OccupyBattleMgr::GetAdvRewards(RewardList& list1, RewardList& list2) const {
    RewardList passed;
    RewardList ahead;
    for (const OcupyStageCfg& row : stageCfgs) {
        const RewardList rewards = PraseRewards(row);
        RewardList& into = row.level < GetMaxUnlockedLevel() ? passed : ahead;
        into.push_back(rewards[1]);
        into.push_back(rewards[2]);
    }
    std::ranges::move(RewardManager::MegerRewards(passed), std::back_inserter(list1));
    std::ranges::move(RewardManager::MegerRewards(ahead), std::back_inserter(list2));
}

bool OccupyBattleMgr::IsTokenActive() const {
    return data && data->isTokenBuyed;
}

// Nothing is paid out here. The flag alone turns earned rewards of stars 2 and 3 from Unlocked to
// CanCollect, and it is set before the event so that listeners see it.
void OccupyBattleMgr::MarkTokenBuyed() {
    data->isTokenBuyed = true;
    Emit(Event::TokenBuyed);
    Game::user->Save();
}

bool OccupyBattleMgr::IsBoostActive() const {
    return data && data->isBoostActive;
}

// The boost lasts for the run, until StartActive clears it.
void OccupyBattleMgr::MarkBoostBuyed() {
    data->isBoostActive = true;
    Emit(Event::BoostBuyed);
    Game::user->Save();
}
