/*
 * Pays each reward by handing it to the manager that keeps its type. ApplyReward tries the routes
 * in a fixed order, and the first that fits takes the whole reward: the new world, the bag, the
 * event, and last a switch over single types. The list overload pays its entries one after
 * another, so one that cannot be paid does not stop the rest.
 */
#include "activities/prize_wheel/activity_prize_wheel_mgr.h"
#include "base/log.h"
#include "base/numbers.h"
#include "cards/cards_mgr.h"
#include "cards/skin/skin_mgr.h"
#include "events/event_mgr.h"
#include "islands/island.h"
#include "islands/island_mgr.h"
#include "islands/task/task_event.h"
#include "profile/art/art_seting_mgr.h"
#include "profile/avatar/avatar_mgr.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/reward_manager.h"
#include "shell/game.h"
#include "shell/user.h"
#include "world/new_world/new_world_mgr.h"

namespace {

// The types for which the bag must also know the parameter, such as which card a shard belongs to.
// Any other bag prop is stored under parameter 0.
bool GoesToBagWithParam(PropType type) {
    using enum PropType;
    return IsShardOfOneCard(type) || type == Equip || type == BoxRandomProp || type == Vip ||
           type == SVip;
}

// The ranges follow the order of the PropType enumerators, so a new type placed between two ends
// goes to the bag as well. A type that matches here never reaches the switch in ApplyReward.
bool GoesToBag(PropType type) {
    using enum PropType;
    return GoesToBagWithParam(type) || type == EquipExp || type == TalentCoin ||
           type == IsLandCoin || IsBetween(type, Coin1Hour, Coin24Hour) ||
           IsBetween(type, Rum1Hour, Rum24Hour) ||
           IsBetween(type, NormalRecruitTicket, StipulateRecruitTicket) ||
           IsBetween(type, SCardShard, NetherlandsCardShardA) ||
           IsBetween(type, CardShardSelectBox, SSCardShardSelectBox);
}

void PutInBag(const RewardData& reward) {
    // The bag gets whole props: an amount of 2.9 adds 2.
    const double count = std::trunc(reward.propNum);
    Game::bagMgr->AddBagProp(reward.propType, count,
                             GoesToBagWithParam(reward.propType) ? reward.param : 0);
    if (reward.propType == PropType::EquipExp) {
        Game::islandMgr->taskManager->EmitTaskEvent(TaskEvent::GetEquip, count);
    }
}

void GiveToEvent(const RewardData& reward) {
    Game::eventMgr->ApplyReward(reward);
}

}  // namespace

void RewardManager::ApplyReward(const RewardList& rewards, const std::string& from) {
    for (const RewardData& reward : rewards) ApplyReward(reward, from);
}

void RewardManager::ApplyReward(const RewardData& reward, const std::string& from) {
    // This has to come before the bag test, or a bag prop earned in the new world would end up in
    // the ordinary bag. Both conditions count: the same origin outside the new world takes the
    // usual routes.
    if (Game::islandMgr->IsNewWorldModel() && NewWorldMgr::IsStageReward(from)) {
        return Game::newWorldMgr->AddTaskReward(reward);
    }
    if (GoesToBag(reward.propType)) return PutInBag(reward);
    if (IsEventProp(reward.propType)) return GiveToEvent(reward);

    // The whole number is for things that are counted; coins and rum are added from propNum
    // itself, which may have a fraction.
    const int count = ToInt(reward.propNum);
    const std::string lookId = std::to_string(reward.param);
    switch (reward.propType) {
        case PropType::Coin:
        // PerSecondCoins is added as it stands, since CalcRewardPropNum has already turned seconds
        // into coins when the reward was parsed. The same holds for PerMinuteRum.
        case PropType::PerSecondCoins: Game::islandMgr->GetIsland()->AddCoin(reward.propNum); break;
        case PropType::Rum:
        case PropType::PerMinuteRum: Game::islandMgr->GetIsland()->AddRum(reward.propNum); break;
        case PropType::Diamond: Game::user->AddDiamond(count, from); break;
        case PropType::PrizeWheelsTicket: Game::activityPrizeWheelMgr->AddTicket(count); break;
        case PropType::Card: Game::cardsMgr()->AddCard(reward.param, count); break;
        // Skins and looks are owned or not, so the count is not passed on.
        case PropType::CardSkin: Game::skinMgr->AddSkin(reward.param); break;
        case PropType::Avatar: Game::avatarMgr->AddAvatar(lookId, true); break;
        case PropType::AvatarFrame: Game::avatarMgr->AddAvatarFrame(lookId, true); break;
        case PropType::DieEffect: Game::artSetingMgr->AddDieEffect(lookId, true); break;
        case PropType::BattleScreen: Game::artSetingMgr->AddBattleScreen(lookId, true); break;
        // A type with no route is logged with its data and pays nothing.
        default:
            Log::Error("未处理的道具类型");
            Log::Error("data.propType = {}data.propNum = {}data.param = {}",
                       static_cast<int>(reward.propType), reward.propNum, reward.param);
    }
}
