/*
 * Carries one stage through its day: open, play, hold rewards, claim, and reopen or discard. The
 * stage works directly on its NewWorldStageVo from the user's data and counts as Locked while
 * there is none. Rewards won in play collect in the record's two lists, and whether these are
 * empty decides the state at the end of a stage or a day. ClaimRewards empties them, pays out and
 * lets ResetSaveDatas choose the next state. Changes of state go through SetState, so that
 * listeners hear of them.
 */
#include "world/new_world/new_world_stage.h"

#include <cmath>

#include "base/log.h"
#include "cards/card.h"
#include "config/island_tables.h"
#include "config/world_tables.h"
#include "islands/island_mgr.h"
#include "islands/island_vo.h"
#include "islands/task/task_mgr.h"
#include "rewards/reward_manager.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "world/new_world/new_world_mgr.h"

namespace {

constexpr int kHeroCount = 55;
/// Captains who stand in the collection where a hero would repeat another stage's look.
constexpr int kFirstHero = 27;
constexpr int kSkippedHero = 28;
constexpr int kSkippedHeroStandIn = 2;

const BigDouble kStartCoins = 50;

bool IsTalentPoint(const RewardData& reward) {
    return reward.propType == PropType::TalentPoint;
}

/// A box's amount counts in whole boxes, a part of one as one more.
int BoxCount(double amount) {
    // An amount of 2.3 makes 3 boxes; zero or less makes none.
    return amount <= 0 ? 0 : static_cast<int>(std::ceil(amount));
}

}  // namespace

void NewWorldStage::Init(int stageId) {
    id = stageId;
    if (const NewWolrdCfg* row = GetDataCfg()) {
        keyPointAllRewards = Game::rewardMgr->ParseReward(row->propId, row->num, row->param, false);
    }
    SetNewWorldStageVo(id);
}

// Called again once a record has been added, since the lookup in Init finds nothing for a stage
// not yet opened.
void NewWorldStage::SetNewWorldStageVo(int stageId) {
    const auto* found = Game::user->NewWorldVo().dicRecord.Find(stageId);
    newWorldStageVo = found ? *found : nullptr;
    if (newWorldStageVo) InitTalent();
}

const NewWolrdCfg* NewWorldStage::GetDataCfg() const {
    return NewWolrdCfgMgr::Instance().GetDataByID(id);
}

NewWorldStageState NewWorldStage::GetState() const {
    return newWorldStageVo ? newWorldStageVo->state : NewWorldStageState::Locked;
}

void NewWorldStage::SetState(NewWorldStageState stageState) {
    if (!newWorldStageVo) return;
    newWorldStageVo->state = stageState;
    Emit(Event::StateChange);
    // Finished is one of the states that light the red point, so the manager announces it afresh.
    if (stageState == NewWorldStageState::Finished) Game::newWorldMgr->NewWorldRewardChange();
}

// Needs a record: callers test newWorldStageVo first, as they do for ClearRecord.
bool NewWorldStage::HoldsRewards() const {
    return !newWorldStageVo->taskRewards.empty() || !newWorldStageVo->keyPointRewards.empty();
}

// Wipes what belongs to a single run. Held rewards, key-point progress and the state stay, and
// emptying the talents is what lets InitTalent deal new ones.
void NewWorldStage::ClearRecord() {
    newWorldStageVo->ownedCardVos.clear();
    newWorldStageVo->talents.clear();
    newWorldStageVo->talentPoint = 0;
    newWorldStageVo->talentLevel = 0;
    newWorldStageVo->coin = kStartCoins;
}

void NewWorldStage::RemoveIsland() const {
    Game::user->islandVos().Remove(id);
    // The island may be on screen: it must not earn on for a record that is gone.
    if (Game::islandMgr->IsNewWorldModel() && Game::islandMgr->GetIslandId() == id) {
        Game::islandMgr->HaltIsland();
    }
}

void NewWorldStage::CheckDaySpan() {
    if (!newWorldStageVo) return;
    // Unclaimed rewards outlast the day: the stage waits as Finished with its record untouched,
    // and ClaimRewards does the clearing later. A stage holding nothing starts over if it is
    // within the window, and is discarded otherwise.
    if (HoldsRewards()) {
        SetState(NewWorldStageState::Finished);
    } else if (GetState() != NewWorldStageState::Discard) {
        ClearRecord();
        newWorldStageVo->dailyResetTime = Tools::GetDailyResetTimeInSeconds();
        if (Game::newWorldMgr->IsTwoNewStage(id)) {
            SetState(NewWorldStageState::Opened);
            InitTalent();
        } else {
            SetState(NewWorldStageState::Discard);
        }
    }
    RemoveIsland();
}

void NewWorldStage::InitTalent() {
    // Talents already dealt stay, so binding the record again does not reroll the offer.
    if (!newWorldStageVo || !newWorldStageVo->talents.empty()) return;
    for (const NewWolrdTalentGroupCfg& group : NewWolrdTalentGroupCfgMgr::Instance().Dict()) {
        std::vector<int> ids, weights;
        for (const NewWolrdTalentBoostCfg& boost : NewWolrdTalentBoostCfgMgr::Instance().Dict()) {
            if (boost.group != group.group1) continue;
            ids.push_back(boost.ID);
            weights.push_back(boost.weight);
        }
        // Two different talents are needed for a choice, so a smaller group gets no row.
        if (ids.size() < 2) {
            Log::Error("Talent group {} offers fewer than two boosts", group.group1);
            continue;
        }
        const int first = Tools::GetRandomIndex(weights);
        auto talent = std::make_shared<NewWorldTalent>();
        talent->level = group.ID;
        talent->talentId1 = ids[first];
        // The first pick leaves both lists at the same index, so the second draw cannot repeat it
        // and the weights still match their ids. From 11, 12, 13 with first = 1, the second comes
        // from 11 and 13.
        ids.erase(ids.begin() + first);
        weights.erase(weights.begin() + first);
        talent->talentId2 = ids[Tools::GetRandomIndex(weights)];
        newWorldStageVo->talents.push_back(std::move(talent));
    }
}

void NewWorldStage::AddCoin(const BigDouble& coin) {
    if (newWorldStageVo) newWorldStageVo->coin += coin;
}

void NewWorldStage::AddTalentPoint(int num) {
    if (!newWorldStageVo) {
        Log::Error("新大陆 添加天赋点错误!");
        return;
    }
    newWorldStageVo->talentPoint += num;
}

int NewWorldStage::GetTalentPoint() const {
    return newWorldStageVo ? newWorldStageVo->talentPoint : 0;
}

void NewWorldStage::AddTaskReward(const RewardData& reward) {
    if (!newWorldStageVo) return;
    if (IsTalentPoint(reward)) {
        // Goes by way of the manager, which calls AddTalentPoint on its current stage and then
        // emits TalentPointChange; adding the points here directly would leave listeners unaware.
        return Game::newWorldMgr->AddTalentPoint(static_cast<int>(reward.propNum));
    }
    if (reward.propType == PropType::BoxRandomProp) {
        // Boxes are opened on winning, one by one, and their contents are held in place of the
        // box.
        for (int n = BoxCount(reward.propNum); n > 0; --n) {
            for (const RewardData& found : Game::rewardMgr->GetBoxPropRandomReward(reward.param, 1))
                newWorldStageVo->taskRewards.push_back(found);
        }
        return;
    }
    newWorldStageVo->taskRewards.push_back(reward);
}

std::vector<RewardData> NewWorldStage::AddKeyPointReward() {
    const NewWolrdCfg* row = GetDataCfg();
    if (!newWorldStageVo || !row) return {};
    // Progress counts from 1 and the config columns from 0, so reaching the third key point pays
    // entry 2. At progress 0, k is -1 and nothing is paid.
    const int k = newWorldStageVo->keyPointProgress - 1;
    if (k < 0 || newWorldStageVo->dictKeyPointRecord.ContainsKey(k) ||
        k >= std::ssize(row->propId) || k >= std::ssize(row->num)) {
        return {};
    }
    // The param column may be shorter than the others; a missing entry reads as 0.
    const int param = k < std::ssize(row->param) ? row->param[k] : 0;
    std::vector<RewardData> taken;
    const auto single =
        Game::rewardMgr->ParseSingleReward(row->propId[k], row->num[k], param, true);
    if (single && single->propType == PropType::BoxRandomProp) {
        const int boxes = static_cast<int>(BigDouble::Parse(row->num[k]).ToDouble());
        taken = Game::rewardMgr->GetBoxPropRandomReward(param, boxes);
    } else if (single) {
        taken.push_back(*single);
    }
    newWorldStageVo->keyPointRewards.insert(newWorldStageVo->keyPointRewards.end(), taken.begin(),
                                            taken.end());
    // The same rewards are already held in the record; the returned copy is for the manager to
    // keep in flyKeyPointRewards.
    return taken;
}

std::vector<NewWorldRewardData> NewWorldStage::GetShowKeyPoinAllRewards() const {
    std::vector<NewWorldRewardData> shown;
    const int reached = newWorldStageVo ? newWorldStageVo->keyPointProgress : 0;
    // With a progress of 3, entries 0 to 2 are marked as reached.
    for (int i = 0; i < std::ssize(keyPointAllRewards); ++i)
        shown.push_back({keyPointAllRewards[i], i < reached, false});
    return shown;
}

std::optional<RewardData> NewWorldStage::GetKeyPointReward() const {
    // Used as an index, the count of reached points lands on the next one: a progress of 3 gives
    // entry 3, the fourth reward. Once all are reached there is none.
    const int index = newWorldStageVo ? newWorldStageVo->keyPointProgress : 0;
    if (index < 0 || index >= std::ssize(keyPointAllRewards)) return std::nullopt;
    return keyPointAllRewards[index];
}

std::optional<RewardData> NewWorldStage::GetKeyPointLastReward() const {
    // One back from the next reward, so at progress 0 the index is -1 and the result is empty.
    const int index = (newWorldStageVo ? newWorldStageVo->keyPointProgress : 0) - 1;
    if (index < 0 || index >= std::ssize(keyPointAllRewards)) return std::nullopt;
    return keyPointAllRewards[index];
}

float NewWorldStage::GetFinishedProgress() const {
    // The cast keeps the fraction: 3 of 9 gives about 0.33, where integer division would give 0.
    return newWorldStageVo
               ? static_cast<float>(newWorldStageVo->keyPointProgress) / NewWorldMgr::keyPointTarget
               : 0.0f;
}

bool NewWorldStage::IsKeyPointFinished() const {
    return newWorldStageVo && newWorldStageVo->keyPointProgress >= NewWorldMgr::keyPointTarget;
}

std::vector<RewardData> NewWorldStage::GetKeyPointRewards() const {
    return newWorldStageVo ? newWorldStageVo->keyPointRewards : std::vector<RewardData>{};
}

std::vector<RewardData> NewWorldStage::GetTaskRewards() const {
    return newWorldStageVo ? newWorldStageVo->taskRewards : std::vector<RewardData>{};
}

// Ending, restarting and claiming

void NewWorldStage::StageEnd() {
    if (!newWorldStageVo) return;
    // With nothing to claim the stage skips Finished and goes straight to the state that follows a
    // claim.
    SetState(HoldsRewards() ? NewWorldStageState::Finished : NewWorldStageState::ClaimRewared);
}

void NewWorldStage::StageReStart() {
    if (!newWorldStageVo) return;
    // Tells the next ResetSaveDatas to reopen the stage even though its day has not changed.
    newWorldStageVo->isRestartTag = true;
    // Key-point rewards survive a restart and have to be claimed first, while the task rewards are
    // dropped below.
    if (!newWorldStageVo->keyPointRewards.empty()) SetState(NewWorldStageState::Finished);
    RemoveIsland();
    ClearRecord();
    newWorldStageVo->taskRewards.clear();
    // A stage just set to Finished gets its talents later, when ResetSaveDatas reopens it.
    if (GetState() == NewWorldStageState::Opened) InitTalent();
}

void NewWorldStage::ClaimRewards() {
    if (!newWorldStageVo) return;
    // Taken out first: a grant that is held again must not find them still there.
    const auto keyPoints = std::exchange(newWorldStageVo->keyPointRewards, {});
    const auto tasks = std::exchange(newWorldStageVo->taskRewards, {});
    // A super-VIP is shown every reward twice, and so is paid twice.
    for (int copy = Game::user->IsSVip() ? 2 : 1; copy > 0; --copy) {
        // IsStageReward is false for "NewWorld", so this grant counts as the player's own and not
        // as one for the stage to hold.
        Game::rewardMgr->ApplyReward(keyPoints, "NewWorld");
        Game::rewardMgr->ApplyReward(tasks, "NewWorld");
    }
    ResetSaveDatas();
    Game::newWorldMgr->NewWorldRewardChange();
    Game::user->MarkDataDirty();
}

void NewWorldStage::ResetSaveDatas() {
    if (!newWorldStageVo) return;
    RemoveIsland();
    ClearRecord();
    const int64_t nextReset = Tools::GetDailyResetTimeInSeconds();
    if (Game::newWorldMgr->IsTwoNewStage(id)) {
        // An equal reset time means that the stage has already been started for this day. It then
        // stays at ClaimRewared, unless a restart was asked for.
        const bool isNewDay = newWorldStageVo->dailyResetTime != nextReset;
        if (isNewDay || newWorldStageVo->isRestartTag) {
            SetState(NewWorldStageState::Opened);
            // Works only because ClearRecord has emptied the talents above.
            InitTalent();
        } else {
            SetState(NewWorldStageState::ClaimRewared);
        }
        newWorldStageVo->dailyResetTime = nextReset;
    } else {
        SetState(NewWorldStageState::Discard);
    }
    // The tag counts for one reset; left set, it would reopen the stage after every later claim on
    // the same day.
    newWorldStageVo->isRestartTag = false;
}

// The immediate claim

bool NewWorldStage::IsCanClaimImmediateRewards() const {
    // The newest stage is excluded, so only an older one with all key points reached qualifies.
    if (!newWorldStageVo || Game::newWorldMgr->IsNewStage(id)) return false;
    return GetState() != NewWorldStageState::ClaimRewared &&
           newWorldStageVo->keyPointProgress >= NewWorldMgr::keyPointTarget;
}

std::vector<RewardData> NewWorldStage::GetShowClaimImmediateRewards() const {
    auto rewards = TaskMgr::GetAllTaskRewareds(id, false);
    // Talent points are spent within a run, so they are neither shown nor sold here.
    std::erase_if(rewards, IsTalentPoint);
    return rewards;
}

bool NewWorldStage::BuyImmediateRewards() {
    constexpr int cost = NewWorldMgr::immediateRewardCostDiamond;
    // Only from the entry dialog of a stage in play: once bought, its rewards wait at home.
    if (GetState() != NewWorldStageState::Opened || !IsCanClaimImmediateRewards()) return false;
    if (!Game::user->IsDiamondEnough(cost)) return false;
    // Paid only after every check has passed, so a refusal costs nothing.
    Game::user->AddDiamond(-cost, "NewWorldImmediate");
    auto rewards = TaskMgr::GetAllTaskRewareds(id, true);
    std::erase_if(rewards, IsTalentPoint);
    newWorldStageVo->taskRewards.insert(newWorldStageVo->taskRewards.end(), rewards.begin(),
                                        rewards.end());
    // The player may have no island for this stage at the moment; if there is one, its count is
    // set to full so that GetTaskCompletedCount agrees with the purchase.
    if (auto* island = Game::user->islandVos().Find(id); island && *island) {
        if (const IslandCfg* cfg = IslandCfgMgr::Instance().GetDataByID(id))
            (*island)->taskGroupVo->taskCompletedCount = cfg->taskCount;
    }
    SetState(Game::newWorldMgr->IsTwoNewStage(id) ? NewWorldStageState::Finished
                                                  : NewWorldStageState::Discard);
    // Comes after the changes above, so that the spent diamonds, the held rewards and the new
    // state are saved together.
    Game::user->Save();
    Emit(Event::ClaimImmediateRewards);
    return true;
}

// What it shows

std::shared_ptr<Card> NewWorldStage::GetHeroCard() const {
    // Hero ids run from 1 to 55 and then repeat, with two replaced: stage 2002 shows hero 2, 2001
    // and 2056 come to 1 and show 27, and 2028 comes to 28 and shows 2. An id below the first
    // stage can leave a remainder of zero or less, which is lifted back into range.
    int hero = (id - NewWorldMgr::StartNewWorldStageId) % kHeroCount + 1;
    if (hero < 1) hero += kHeroCount;
    if (hero == 1) hero = kFirstHero;
    if (hero == kSkippedHero) hero = kSkippedHeroStandIn;
    return std::make_shared<Card>(hero);
}

std::string NewWorldStage::GetStageName() const {
    return GetHeroCard()->GetName();
}

int NewWorldStage::GetTaskCompletedCount() const {
    const auto* island = Game::user->islandVos().Find(id);
    // A stage without an island counts as having no tasks done.
    return island && *island && (*island)->taskGroupVo ? (*island)->taskGroupVo->taskCompletedCount
                                                       : 0;
}

std::shared_ptr<CardVo> NewWorldStage::GetOwnedCardVo(int cardId) const {
    if (!newWorldStageVo) return nullptr;
    for (const auto& card : newWorldStageVo->ownedCardVos) {
        // Empty entries are skipped, and a card not owned in this stage gives nullptr.
        if (card && card->id == cardId) return card;
    }
    return nullptr;
}

std::vector<NewWorldRewardData> NewWorldStage::ConvertAllRewards(
    const std::vector<RewardData>& rewards, bool isSVip) {
    std::vector<NewWorldRewardData> shown;
    for (const RewardData& reward : rewards) shown.push_back({reward, false, isSVip});
    return shown;
}
