#include "modes/island_battle/stage_skip.h"

#include "battle/battle_data.h"
#include "islands/island_mgr.h"
#include "islands/task/task_event.h"
#include "islands/task/task_mgr.h"
#include "modes/island_battle/battle_island.h"
#include "rewards/bag/bag_mgr.h"
#include "shell/game.h"
#include "shell/user.h"

namespace {

/// What separates the titles of the skipped fights; a title never holds it.
constexpr std::string_view kTitleSeparator = "\xef\xbc\x8c";

BattleIsland& TheRun() {
    return *Game::battleIsland;
}

}  // namespace

StageSkip::StageSkip(int stages) {
    for (int i = 0; i < stages; ++i) skipped.push_back(TheRun().CurStage() + i);
}

bool StageSkip::Begin() {
    // A fight won or a skip taken during the show has moved the run on from what was planned.
    if (battle || skipped.empty() || TheRun().CurStage() != skipped.front() ||
        TheRun().GetSkipStage() <= 0)
        return false;
    const int stages = int(skipped.size());
    isBegun = true;
    left = stages;
    TheRun().SetSkipCount(TheRun().SkipCount() + 1);
    battle = TheRun().GetBattleData();
    Game::islandMgr->taskManager->EmitTaskEvent(TaskEvent::BattleCompleted, stages);
    Game::islandMgr->taskManager->EmitTaskEvent(TaskEvent::IslandBattle, stages);
    return true;
}

bool StageSkip::TakeNext(std::vector<int>& offer) {
    if (left <= 0 || !battle) return false;
    left -= 1;
    RewardList& into = isChallenge ? challengeRewards : rewards;
    into.insert(into.end(), battle->rewards.begin(), battle->rewards.end());
    if (!titles.empty()) titles += kTitleSeparator;
    titles += battle->title;
    offer = battle->rewardTreasureIds;
    return true;
}

void StageSkip::Advance() {
    if (TheRun().CheckAndShowChallenge()) {
        left += 1;
        battle = TheRun().GetChallengeBattleData();
        TheRun().ClearChallenge();
        isChallenge = true;
        return;
    }
    TheRun().SetCurStage(TheRun().CurStage() + 1);
    TheRun().GenerateNextBattle();
    battle = TheRun().GetBattleData();
    isChallenge = false;
}

RewardList StageSkip::Merged(const RewardList& list) {
    RewardList merged;
    for (const RewardData& reward : list) {
        const auto same = std::ranges::find(merged, reward.propType, &RewardData::propType);
        if (same == merged.end()) {
            merged.push_back(reward);
        } else {
            same->propNum += reward.propNum;
        }
    }
    return merged;
}

int StageSkip::Ratio(bool isSlot) {
    return 1 + (isSlot ? 1 : 0) + (Game::user->IsSVip() ? 1 : 0);
}

bool StageSkip::Collect(bool isSlot) {
    if (!isBegun || isCollected) return false;
    isCollected = true;
    const int ratio = Ratio(isSlot);
    Grant(StageRewards(), ratio);
    Grant(ChallengeRewards(), ratio);
    Game::user->Save();
    return true;
}

void StageSkip::Grant(const RewardList& gathered, int ratio) {
    for (const RewardData& reward : gathered) {
        if (reward.propType == PropType::Rum) {
            Game::user->AddRum(reward.propNum * ratio);
        } else {
            Game::bagMgr->AddBagProp(reward.propType, ratio * std::trunc(reward.propNum), 0);
        }
    }
}
