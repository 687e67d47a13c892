#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/layout/layout.h"
#include "rewards/reward_data.h"

class RewardFly;

/// Sends the icons of a reward to the counter or button where that kind of wealth is kept. Only a
/// show: it grants nothing. Places are screen pixels.
class RewardFlyMgr : public Component {
public:
    static void FlyReward(const RewardData& reward, Vec2 startPos);
    static void FlyReward(const RewardData& reward, const Node& from) {
        FlyReward(reward, PlaceOf(from));
    }
    static void FlyRewards(const RewardList& rewardDatas, Vec2 startPos);
    static void FlyRewards(const RewardList& rewardDatas, const Node& from) {
        FlyRewards(rewardDatas, PlaceOf(from));
    }
    /// At each arrival the callback learns how many have arrived. It outlives its caller, so it
    /// holds handles, not pointers.
    static void FlyGroupEffect(PropType propType, int param, int showCount, Vec2 startPos,
                               Vec2 toPos, std::function<void(int)> callback = {});
    static void FlyToBuilding(PropType propType, Vec2 startPos, Vec2 endPos,
                              std::function<void()> callback = {});
    /// The short pulse with which a target takes an icon in (`ScaleEffect`).
    static void DoButtonmScaleEffect(Node* target);
    /// The middle of a node on the screen, be it in the interface or in the world.
    static Vec2 PlaceOf(const Node& node);

    // The pages register their targets. Nothing flies to one that is missing.
    static inline Handle<Node> HomeTopPlayerIcon;
    static inline Handle<Node> HomeTopCoinTran, HomeTopRumTran, HomeTopDiamondTran;
    static inline Handle<Node> HomeTopBarCoinTran, HomeTopBarRumTran, HomeTopBarDiamondTran;
    static inline Handle<Node> HomeBottomShopTran, HomeBottomCardTran;
    /// The bag's button.
    static inline Handle<Node> HomeBottomCaptainRoomTran;
    static inline Handle<Node> NewWorldRewardTopTran, NewWorldRewardButtomTalentPointTran;
    static inline Handle<Node> BattleIsLandBagTran, BattleIsLandShopTran;

    /// When not -1, the number of diamonds that the next flight shows.
    static inline int ShowFlyPropCount = -1;

private:
    static RewardFlyMgr& Instance();
    RewardFly* GetRewardFly();

    std::vector<RewardFly*> pool;
};

/// What a target does as each icon lands on it. It may outlive the page that gave it, so it holds
/// handles, not pointers.
using FlyArrival = std::function<void()>;

/// Counters of open pages, which catch a kind of prop before it reaches its usual target.
class FlyToTargetPool {
public:
    /// Without an arrival of its own, the target is punched as each icon lands.
    void Push(Node* target, FlyArrival arrival = {});
    void Pop();
    /// Takes back what this target pushed, wherever it lies: pages are hidden and shown in any
    /// order, so the newest target need not be the one going.
    void Pop(const Node* target);
    /// Null when there is none, or when it is gone.
    Node* Peek() const { return targets.empty() ? nullptr : targets.back().node.Get(); }
    const FlyArrival& PeekArrival() const;
    int Count() const { return static_cast<int>(targets.size()); }

private:
    struct Target {
        Handle<Node> node;
        FlyArrival arrival;
    };
    std::vector<Target> targets;
};

/// A page pushes its counter when it is shown, and pops it when it is hidden.
class RewardFlyToTargetMgr {
public:
    /// The pool of the page counters that show this prop. Null for the props that no page may
    /// catch.
    static FlyToTargetPool* GetFlyToTargetPool(PropType propType);
    /// Both answer whether a page caught the flight.
    static bool FlyTargetTo(PropType propType, Vec2 startPos);
    static bool FlyGroupEffect(PropType propType, int param, int showCount, Vec2 startPos);

    static inline FlyToTargetPool CoinTargetPool, RumTargetPool, DiamondTargetPool;
    static inline FlyToTargetPool ShopTargetPool, BagTargetPool, EventTrickTargetPool;
    /// The captains' button and the player's portrait of a page that stands in for the home
    /// screen's.
    static inline FlyToTargetPool CardTargetPool, LookTargetPool;
    /// Away from home, the way back: what is kept at home and shown by no page here (the bag's
    /// shards and tickets, skins, looks) lands on it.
    static inline FlyToTargetPool WayHomeTargetPool;
};

/// Makes its node, or the child named `at`, a target of the pool named `catches` for as long as
/// it is shown: `coin`, `rum`, `diamond`, `shop`, `bag`, `trick`, `card`, `look` or `home` (the
/// way home).
class FlyTarget : public Component {
public:
    void Configure(LayoutAttributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    FlyToTargetPool* pool = nullptr;
    std::string at;
    Handle<Node> pushed;
    bool isPushed = false;
};
