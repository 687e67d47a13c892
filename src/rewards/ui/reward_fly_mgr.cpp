#include "rewards/ui/reward_fly_mgr.h"

#include "base/log.h"
#include "islands/island_mgr.h"
#include "rewards/ui/reward_fly.h"
#include "shell/game.h"
#include "ui/effects/scale_effect.h"
#include "ui/home/home_top_page.h"
#include "ui/overlay.h"

REGISTER_COMPONENT(RewardFlyMgr);

namespace {

constexpr int kSwarmSize = 15;
constexpr int kLargestGroup = 30;

bool IsInNewWorld() {
    return Game::islandMgr->IsNewWorldModel();
}

bool IsRecruitTicket(PropType type) {
    return IsBetween(type, PropType::NormalRecruitTicket, PropType::EventPeachCityRecruitTicket);
}

/// Each icon that lands punches the target, unless the target has a pulse of its own.
void FlyInto(Handle<Node> target, PropType type, int param, int count, Vec2 start,
             FlyArrival arrival = {}) {
    if (!target) return Log::Warn("Prop {} has nowhere to fly to", static_cast<int>(type));
    if (!arrival) arrival = [target] { RewardFlyMgr::DoButtonmScaleEffect(target.Get()); };
    RewardFlyMgr::FlyGroupEffect(type, param, count, start, RewardFlyMgr::PlaceOf(*target),
                                 [arrival = std::move(arrival)](int) { arrival(); });
}

/// The home screen's top page pulses the icon of what reached it.
FlyArrival HomeTopPulse(PropType type) {
    return [type] {
        if (const HomeTopPage* top = UIPage::FindPage<HomeTopPage>()) top->DoIconScaleEffect(type);
    };
}

/// To a page that catches it, else to the home screen's counter or, while that is put away, to
/// the one in the bar of the open page.
void FlyCurrency(PropType type, const Handle<Node>& home, const Handle<Node>& bar, int count,
                 Vec2 start) {
    if (RewardFlyToTargetMgr::FlyTargetTo(type, start)) return;
    const bool isHomeShown = home && home->IsActiveInHierarchy();
    if (isHomeShown || !bar) return FlyInto(home, type, 0, count, start, HomeTopPulse(type));
    FlyInto(bar, type, 0, count, start);
}

Handle<Node> HomeOfProp(PropType type) {
    using Targets = RewardFlyMgr;
    if (IsRecruitTicket(type)) return Targets::HomeBottomShopTran;
    if (type == PropType::Card || type == PropType::CardSkin) return Targets::HomeBottomCardTran;
    if (!IsInNewWorld()) return Targets::HomeBottomCaptainRoomTran;
    return type == PropType::TalentPoint ? Targets::NewWorldRewardButtomTalentPointTran
                                         : Targets::NewWorldRewardTopTran;
}

}  // namespace

void RewardFlyMgr::FlyReward(const RewardData& reward, Vec2 start) {
    const int wishedDiamonds = std::exchange(ShowFlyPropCount, -1);
    const PropType type = reward.propType;
    if (IsProfileArt(type)) {
        return FlyInto(HomeTopPlayerIcon, type, reward.param, 1, start, HomeTopPulse(type));
    }

    switch (type) {
        case PropType::Coin:
        case PropType::PerSecondCoins:
            return FlyCurrency(PropType::Coin, HomeTopCoinTran, HomeTopBarCoinTran, kSwarmSize,
                               start);
        case PropType::Rum:
        case PropType::PerMinuteRum:
            return FlyCurrency(PropType::Rum, HomeTopRumTran, HomeTopBarRumTran, kSwarmSize, start);
        case PropType::Diamond:
            return FlyCurrency(type, HomeTopDiamondTran, HomeTopBarDiamondTran,
                               wishedDiamonds == -1 ? kSwarmSize : wishedDiamonds, start);
        case PropType::EquipExp: return FlyInto(HomeOfProp(type), type, 0, kSwarmSize, start);
        case PropType::IsLandCoin: return FlyInto(BattleIsLandShopTran, type, 0, kSwarmSize, start);
        case PropType::Treasure: return FlyInto(BattleIsLandBagTran, type, reward.param, 1, start);
        default: break;
    }

    const int count = static_cast<int>(std::clamp<double>(reward.propNum, 0, kLargestGroup));
    if (RewardFlyToTargetMgr::FlyGroupEffect(type, reward.param, count, start)) return;
    FlyInto(HomeOfProp(type), type, reward.param, count, start);
}

void RewardFlyMgr::FlyRewards(const RewardList& rewardDatas, Vec2 startPos) {
    for (const RewardData& reward : rewardDatas) FlyReward(reward, startPos);
}

void RewardFlyMgr::FlyGroupEffect(PropType propType, int param, int showCount, Vec2 startPos,
                                  Vec2 toPos, std::function<void(int)> callback) {
    const int count = std::min(showCount, kLargestGroup);
    const auto arrived = std::make_shared<int>(0);
    for (int i = 0; i < count; ++i) {
        RewardFly* flier = Instance().GetRewardFly();
        flier->FlyGroupCount = count;
        flier->FlyGroup(propType, param, startPos, toPos, [flier, arrived, callback] {
            Instance().pool.push_back(flier);
            ++*arrived;
            if (callback) callback(*arrived);
        });
    }
}

void RewardFlyMgr::FlyToBuilding(PropType propType, Vec2 startPos, Vec2 endPos,
                                 std::function<void()> callback) {
    RewardFly* flier = Instance().GetRewardFly();
    flier->FlyToBuilding(propType, startPos, endPos, [flier, callback = std::move(callback)] {
        Instance().pool.push_back(flier);
        if (callback) callback();
    });
}

void RewardFlyMgr::DoButtonmScaleEffect(Node* target) {
    ScaleEffect(target).DoAction();
}

Vec2 RewardFlyMgr::PlaceOf(const Node& node) {
    return node.ScreenRect().Center();
}

RewardFlyMgr& RewardFlyMgr::Instance() {
    return Overlay<RewardFlyMgr>("UI/Rewards/RewardFlyLayer");
}

RewardFly* RewardFlyMgr::GetRewardFly() {
    if (pool.empty()) {
        RewardFly* flier = Layout::Instantiate<RewardFly>("UI/Rewards/RewardFlier", GetNode());
        Layout::Rebuild(*flier->GetNode());
        return flier;
    }
    RewardFly* flier = pool.back();
    pool.pop_back();
    return flier;
}

void FlyToTargetPool::Push(Node* target, FlyArrival arrival) {
    targets.push_back({target, std::move(arrival)});
}

const FlyArrival& FlyToTargetPool::PeekArrival() const {
    static const FlyArrival none;
    return targets.empty() ? none : targets.back().arrival;
}

void FlyToTargetPool::Pop() {
    if (!targets.empty()) targets.pop_back();
}

FlyToTargetPool* RewardFlyToTargetMgr::GetFlyToTargetPool(PropType propType) {
    if (IsRecruitTicket(propType)) return &ShopTargetPool;
    switch (propType) {
        case PropType::Coin: return &CoinTargetPool;
        case PropType::Diamond: return &DiamondTargetPool;
        case PropType::Rum: return &RumTargetPool;
        case PropType::EventCasinoTrick: return &EventTrickTargetPool;
        case PropType::Card:
        case PropType::CardSkin: return nullptr;
        default: return IsInNewWorld() ? nullptr : &BagTargetPool;
    }
}

bool RewardFlyToTargetMgr::FlyTargetTo(PropType propType, Vec2 startPos) {
    return FlyGroupEffect(propType, 0, kSwarmSize, startPos);
}

bool RewardFlyToTargetMgr::FlyGroupEffect(PropType propType, int param, int showCount,
                                          Vec2 startPos) {
    const FlyToTargetPool* pool = GetFlyToTargetPool(propType);
    Node* target = pool ? pool->Peek() : nullptr;
    if (target) FlyInto(target, propType, param, showCount, startPos, pool->PeekArrival());
    return target != nullptr;
}
