/*
 * Sends icons of earned rewards to the place on screen where their kind is kept. FlyReward picks
 * the number of icons and asks the target pools first; a page that has pushed a target there
 * catches them, and otherwise they go to a fixed place. FlyGroupEffect does the launching, with
 * fliers that return to a shared pool as they land. FlyTarget is the layout's way into the target
 * pools: it pushes a node when enabled and takes it back when disabled, so the newest one catches.
 */
#include "rewards/ui/reward_fly_mgr.h"

#include <ranges>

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
    // A missing target costs the whole flight, so the arrival is not called either.
    if (!target) return Log::Warn("Prop {} has nowhere to fly to", static_cast<int>(type));
    if (!arrival) arrival = [target] { RewardFlyMgr::DoButtonmScaleEffect(target.Get()); };
    RewardFlyMgr::FlyGroupEffect(type, param, count, start, RewardFlyMgr::PlaceOf(*target),
                                 [arrival = std::move(arrival)](int) { arrival(); });
}

/// The home screen's top page pulses the icon of what reached it.
FlyArrival HomeTopPulse(PropType type) {
    return [type] {
        // Looked up on landing, not at launch, as the page may have closed in between.
        if (const HomeTopPage* top = UIPage::FindPage<HomeTopPage>()) top->DoIconScaleEffect(type);
    };
}

/// To a page that catches it, else to the home screen's counter or, while that is put away, to
/// the one in the bar of the open page.
void FlyCurrency(PropType type, const Handle<Node>& home, const Handle<Node>& bar, int count,
                 Vec2 start) {
    if (RewardFlyToTargetMgr::FlyTargetTo(type, start)) return;
    const bool isHomeShown = home && home->IsActiveInHierarchy();
    // A hidden home counter is still the target when there is no bar; if it is missing as well,
    // FlyInto only warns.
    if (isHomeShown || !bar) return FlyInto(home, type, 0, count, start, HomeTopPulse(type));
    FlyInto(bar, type, 0, count, start);
}

/// What the island in sight does not keep: not its coins, rum and captains, nor an event's props.
bool IsKeptAtHome(PropType type) {
    using enum PropType;
    // False keeps a type out of WayHomeTargetPool, so that FlyGroupEffect leaves it to its caller.
    return !IsEventProp(type) && type != Coin && type != PerSecondCoins && type != Rum &&
           type != PerMinuteRum && type != Card;
}

Handle<Node> HomeOfProp(PropType type) {
    using Targets = RewardFlyMgr;
    // Tickets, cards and skins have the same home in both worlds, so they are sorted out before
    // the world is asked.
    if (IsRecruitTicket(type)) return Targets::HomeBottomShopTran;
    if (type == PropType::Card || type == PropType::CardSkin) return Targets::HomeBottomCardTran;
    if (!IsInNewWorld()) return Targets::HomeBottomCaptainRoomTran;
    return type == PropType::TalentPoint ? Targets::NewWorldRewardButtomTalentPointTran
                                         : Targets::NewWorldRewardTopTran;
}

}  // namespace

void RewardFlyMgr::FlyReward(const RewardData& reward, Vec2 start) {
    // Read and put back to -1, which means no wish, on each call and whatever the type, so a
    // wished count lasts for one reward.
    const int wishedDiamonds = std::exchange(ShowFlyPropCount, -1);
    const PropType type = reward.propType;
    if (IsProfileArt(type)) {
        if (RewardFlyToTargetMgr::FlyGroupEffect(type, reward.param, 1, start)) return;
        return FlyInto(HomeTopPlayerIcon, type, reward.param, 1, start, HomeTopPulse(type));
    }

    switch (type) {
        case PropType::Coin:
        case PropType::PerSecondCoins:
            // Coins paid per second fly as plain coins, which gives them the coin's icon, pool and
            // counter; rum below works alike.
            return FlyCurrency(PropType::Coin, HomeTopCoinTran, HomeTopBarCoinTran, kSwarmSize,
                               start);
        case PropType::Rum:
        case PropType::PerMinuteRum:
            return FlyCurrency(PropType::Rum, HomeTopRumTran, HomeTopBarRumTran, kSwarmSize, start);
        case PropType::Diamond:
            return FlyCurrency(type, HomeTopDiamondTran, HomeTopBarDiamondTran,
                               wishedDiamonds == -1 ? kSwarmSize : wishedDiamonds, start);
        default: break;
    }

    const bool isSwarm = type == PropType::EquipExp || type == PropType::IsLandCoin;
    // Other props show one icon apiece within limits: 4 fly as 4, 250 as 30, and an amount of 0
    // launches none.
    const int count = isSwarm ? kSwarmSize
                      : type == PropType::Treasure
                          ? 1
                          : static_cast<int>(std::clamp<double>(reward.propNum, 0, kLargestGroup));
    // True means that a target took the icons, so the fixed places below must not launch them
    // again.
    if (RewardFlyToTargetMgr::FlyGroupEffect(type, reward.param, count, start)) return;
    switch (type) {
        case PropType::IsLandCoin: return FlyInto(BattleIsLandShopTran, type, 0, count, start);
        case PropType::Treasure:
            return FlyInto(BattleIsLandBagTran, type, reward.param, count, start);
        default: return FlyInto(HomeOfProp(type), type, reward.param, count, start);
    }
}

void RewardFlyMgr::FlyRewards(const RewardList& rewardDatas, Vec2 startPos) {
    for (const RewardData& reward : rewardDatas) FlyReward(reward, startPos);
}

void RewardFlyMgr::FlyGroupEffect(PropType propType, int param, int showCount, Vec2 startPos,
                                  Vec2 toPos, std::function<void(int)> callback) {
    const int count = std::min(showCount, kLargestGroup);
    // Shared by the callbacks, which outlive this call. They pass on how many have landed: three
    // icons report 1, 2, 3 in the order of landing, so the last report equals the capped count.
    // With a count of 0 or less nobody calls back.
    const auto arrived = std::make_shared<int>(0);
    for (int i = 0; i < count; ++i) {
        RewardFly* flier = Instance().GetRewardFly();
        flier->FlyGroupCount = count;
        flier->FlyGroup(propType, param, startPos, toPos, [flier, arrived, callback] {
            // Given back before the callback runs, so a flight that the callback starts can use
            // this flier again.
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

// Removes the newest entry for this node, which need not be the top one, since pages may close in
// another order than they opened. An unknown node changes nothing.
void FlyToTargetPool::Pop(const Node* target) {
    const auto newest = std::ranges::find(targets | std::views::reverse, target,
                                          [](const Target& each) { return each.node.Get(); });
    // A reverse iterator's base lies one past its element: in A, B, A the newest A is at index 2,
    // and the base of the iterator after it points there. Erasing it leaves A, B.
    if (newest != targets.rend()) targets.erase(std::next(newest).base());
}

FlyToTargetPool* RewardFlyToTargetMgr::GetFlyToTargetPool(PropType propType) {
    // The event's own tickets are spent in its shop; the player's are kept at home.
    if (propType == PropType::EventPeachCityRecruitTicket) return &ShopTargetPool;
    if (IsRecruitTicket(propType)) return nullptr;
    if (IsProfileArt(propType)) return &LookTargetPool;
    switch (propType) {
        case PropType::Coin: return &CoinTargetPool;
        case PropType::Diamond: return &DiamondTargetPool;
        case PropType::Rum: return &RumTargetPool;
        case PropType::EventCasinoTrick: return &EventTrickTargetPool;
        case PropType::Card: return &CardTargetPool;
        case PropType::CardSkin: return nullptr;
        // The bag that pages push is an event's, which holds the event's props alone.
        default: return IsInNewWorld() || !IsEventProp(propType) ? nullptr : &BagTargetPool;
    }
}

bool RewardFlyToTargetMgr::FlyTargetTo(PropType propType, Vec2 startPos) {
    return FlyGroupEffect(propType, 0, kSwarmSize, startPos);
}

bool RewardFlyToTargetMgr::FlyGroupEffect(PropType propType, int param, int showCount,
                                          Vec2 startPos) {
    const FlyToTargetPool* pool = GetFlyToTargetPool(propType);
    // The way home is the second choice, for types without a pool or with an empty one. A card
    // that nobody catches gets neither, and false sends it back to the caller's fixed place.
    if (!pool || !pool->Peek()) pool = IsKeptAtHome(propType) ? &WayHomeTargetPool : nullptr;
    Node* target = pool ? pool->Peek() : nullptr;
    if (target) FlyInto(target, propType, param, showCount, startPos, pool->PeekArrival());
    return target != nullptr;
}

REGISTER_COMPONENT(FlyTarget);

void FlyTarget::Configure(LayoutAttributes& attributes) {
    using To = RewardFlyToTargetMgr;
    static const std::pair<std::string_view, FlyToTargetPool*> kPools[]{
        {"coin", &To::CoinTargetPool},       {"rum", &To::RumTargetPool},
        {"diamond", &To::DiamondTargetPool}, {"shop", &To::ShopTargetPool},
        {"bag", &To::BagTargetPool},         {"trick", &To::EventTrickTargetPool},
        {"card", &To::CardTargetPool},       {"look", &To::LookTargetPool},
        {"home", &To::WayHomeTargetPool}};
    std::string catches;
    attributes.Read("catches", catches);
    attributes.Read("at", at);
    const auto* named =
        std::ranges::find(kPools, catches, [](const auto& each) { return each.first; });
    // An unknown name returns before the pool is set, and OnEnable pushes nothing without a pool.
    if (named == std::end(kPools)) return attributes.Report("catches", "names no pool of targets");
    pool = named->second;
}

void FlyTarget::OnEnable() {
    Node* target = at.empty() ? GetNode() : GetNode()->Find(at);
    if (!pool || !target) return;
    pool->Push(target);
    pushed = target;
    // Tells OnDisable that there is an entry to take back. The handle alone cannot, as it is empty
    // both when nothing was pushed and when the target has gone.
    isPushed = true;
}

void FlyTarget::OnDisable() {
    // A target that went first leaves an empty entry, which is the one to take back.
    if (std::exchange(isPushed, false)) pool->Pop(pushed.Get());
}
