/*
 * Runs the myth pool, whose draws come from the weighted rows of the chosen group. Init builds the
 * pool and sorts the table into groups, and must come before any draw. BuyDraws checks stage and
 * diamonds, lets DoRecruit pick the rewards, and then pays, grants and saves.
 */
#include "rewards/recruit/recruit_myth_mgr.h"

#include "base/log.h"
#include "config/recruit_tables.h"
#include "rewards/recruit/recruit_accum_mgr.h"
#include "rewards/recruit/recruit_vo.h"
#include "rewards/reward_manager.h"
#include "rewards/weighted_pick.h"
#include "shell/game.h"
#include "shell/user.h"

void RecruitMythMgr::Init() {
    // This row is built in code. Being static, it stays valid for the pool after Init returns.
    static const RecruitCfg pool{.recruitType = static_cast<int>(RecruitType::Myth),
                                 .propId = static_cast<int>(PropType::Diamond),
                                 .amount = MythRecruit1Diamond,
                                 .cpi = 2,
                                 .unlockStage = UnLockStage};
    // A second run would add every row to its group again.
    if (recruit) return;
    recruit = std::make_shared<Recruit>();
    recruit->Init(std::make_shared<RecruitVo>(RecruitVo{.recruitType = pool.recruitType}), pool);
    for (const RecruitMythCfg& row : RecruitMythCfgMgr::Instance().Dict()) {
        dictCfgs[row.group].push_back(&row);
    }
}

bool RecruitMythMgr::HasMythChest() const {
    return Game::user->Stage() >= UnLockStage;
}

RewardList RecruitMythMgr::DoRecruit(int num) {
    const std::vector<const RecruitMythCfg*>* group = dictCfgs.Find(CurSelectGroup);
    if (!group) {
        Log::Error("The myth pool has no group {}", CurSelectGroup);
        return {};
    }
    RewardList rewards;
    for (int draw = 0; draw < num; ++draw) {
        const RecruitMythCfg& pick = *PickByWeight(*group);
        std::ranges::copy(Game::rewardMgr->ParseReward(pick.propId, pick.num, pick.param, true),
                          std::back_inserter(rewards));
    }
    // The score follows the number of draws, not the number of rewards they parsed into.
    Game::recruitAccumMgr->GetRecruitAccum().AddScore(num * recruit->GetAccum());
    return rewards;
}

RewardList RecruitMythMgr::BuyDraws(int num) {
    const std::string source = "DrawMythCard";
    if (!HasMythChest()) return {};
    if (!Game::user->IsDiamondEnough(PriceOf(num), true)) return {};
    // Drawn before paying, so a missing group costs no diamonds. Ten draws then cost 2000 and
    // three cost 3 * 200 = 600.
    const RewardList rewards = DoRecruit(num);
    if (rewards.empty()) return {};
    Game::user->AddDiamond(-PriceOf(num), source);
    Game::rewardMgr->ApplyReward(rewards, source);
    // Saved with the payment: a kill straight after must keep the captains drawn, and may not
    // give the draw back to be made again.
    Game::user->Save();
    return rewards;
}
