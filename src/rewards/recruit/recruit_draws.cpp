/*
 * Turns one recruitment order into its rewards, from weighted table rows. RandomRewardCards draws
 * the order's bag, may then put a guaranteed card in front, and may last of all overwrite cards
 * from a script. The order counts, because a later step replaces what an earlier one drew. Nothing
 * is paid or granted here, but the last order is remembered for AgainRecruit and the script's
 * progress is written to the user's record.
 */
#include "base/log.h"
#include "config/card_tables.h"
#include "config/recruit_tables.h"
#include "rewards/recruit/recruit_mgr.h"
#include "rewards/reward_manager.h"
#include "rewards/weighted_pick.h"
#include "shell/game.h"
#include "shell/user.h"

namespace {

/// A card id or a filter code as a reward: one copy, or nothing when no card fits.
RewardList OneCard(int idOrFilter) {
    const CardCfg* card = RewardManager::GetCardCfg(idOrFilter);
    return card ? RewardList{{PropType::Card, 1, card->ID}} : RewardList{};
}

RewardList RewardsOf(const CardChanceCfg& pick) {
    switch (PropType{pick.rewardType}) {
        case PropType::None: return OneCard(pick.pirate);
        case PropType::PerSecondCoins:
        case PropType::PerMinuteRum:
            return Game::rewardMgr->ParseReward({pick.rewardType}, {std::to_string(pick.rewardNum)},
                                                {});
        case PropType::BoxRandomProp:
            return Game::rewardMgr->GetBoxPropRandomReward(pick.rewardParam, pick.rewardNum);
        default: return {};
    }
}

bool HasLuckBag(const Recruit& recruit) {
    return recruit.IsStipulateRecruit() || recruit.GetRecruitType() == RecruitType::EventPeachCity;
}

RewardList GuaranteedCard(const Recruit& recruit) {
    const RecruitCfg& pool = recruit.GetDataCfg();
    if (!HasLuckBag(recruit)) return OneCard(pool.luckDraw);
    const RewardList lucky = RecruitMgr::RandomRewardCardsById(pool.cardBagId_luck);
    if (lucky.empty()) {
        Log::Error("{}10次最佳奖励配置错误{}", recruit.IsStipulateRecruit() ? "限定抽卡," : "",
                   pool.cardBagId_luck);
    }
    return lucky;
}

}  // namespace

RewardList RecruitMgr::RandomRewardCards(Recruit& recruit, const RecruitInfo& info) {
    // AgainRecruit repeats what is noted here. shared_from_this needs a pool that a shared_ptr
    // already owns, and throws otherwise.
    lastRecruit = recruit.shared_from_this();
    lastRecruitInfo = info;
    RewardList cards = RandomRewardCardsById(info.cardBagId);
    // A ten-draw's bag holds a guarantee of its own.
    if (info.recruitCount >= luckDrawCount) return cards;

    // The remainder is the place within the current ten. With a TotalNum of 19, a single draw
    // gives 9 + 1 = 10 and earns the guarantee; with 20 it gives 0 + 1 and does not.
    if (recruit.TotalNum() % luckDrawCount + info.recruitCount >= luckDrawCount) {
        if (const RewardList lucky = GuaranteedCard(recruit); !lucky.empty()) {
            // The bag may have yielded nothing, and front() needs an element to overwrite.
            if (cards.empty()) cards.emplace_back();
            cards.front() = lucky.front();
            // Returning here keeps the script from replacing the guaranteed card. Pools with a
            // luck bag go on, so there the script may still take its place.
            if (!HasLuckBag(recruit)) return cards;
        }
    }
    // Diamond orders leave the script alone, so they use up none of its places.
    if (info.propType != PropType::Diamond && Game::IsNormalStage())
        CheckFixRewards(recruit, cards);
    return cards;
}

RewardList RecruitMgr::RandomRewardCardsById(int cardBagId) {
    const CardBagCfg* bag = CardBagCfgMgr::Instance().GetDataByID(cardBagId);
    if (!bag) {
        Log::Error("RandomRewardCards 配置错误!cardBagId ={}", cardBagId);
        return {};
    }
    std::map<int, std::vector<const CardChanceCfg*>> candidates;
    for (const CardChanceCfg& row : CardChanceCfgMgr::Instance().Dict()) {
        if (row.type == bag->chanceType && row.unlockIsland <= Game::user->Stage()) {
            candidates[row.bag].push_back(&row);
        }
    }
    // Every pick is made before any is resolved, which may draw again.
    std::vector<const CardChanceCfg*> picks;
    // An entry names a group of rows, and one listed twice is picked from twice. If no row of the
    // group is unlocked, the lookup creates an empty group, which ends in the log below while the
    // other entries still count.
    for (int entry : bag->chanceBag) {
        if (const CardChanceCfg* pick = PickByWeight(candidates[entry])) {
            picks.push_back(pick);
        } else {
            Log::Error("Card bag {} has nothing to pick for its entry {}", cardBagId, entry);
        }
    }
    RewardList rewards;
    for (const CardChanceCfg* pick : picks)
        std::ranges::copy(RewardsOf(*pick), std::back_inserter(rewards));
    return rewards;
}

void RecruitMgr::CheckFixRewards(const Recruit& recruit, RewardList& rewards) {
    std::vector<int> script;
    for (const SpecialRecruitCfg& row : SpecialRecruitCfgMgr::Instance().Dict()) {
        if (RecruitType{row.recruitType} == recruit.GetRecruitType() &&
            row.islandId <= Game::user->Stage()) {
            script.push_back(row.pirate);
        }
    }
    for (RewardData& reward : rewards) {
        // The record under the pool's key is the next place in the script. With three rows and a
        // record of 2, the first reward becomes script[2], the record rises to 3, and the second
        // reward stays as drawn.
        const auto given = static_cast<size_t>(Game::user->GetRecordAccum(recruit.GetKey()));
        if (given >= script.size()) return;
        reward = {PropType::Card, 1, script[given]};
        Game::user->AddRecordAccum(recruit.GetKey(), 1);
    }
}
