/*
 * Ties the two cards to the player's records, drives their ticks and condenses their changes into
 * one event about waiting rewards. It also brings subscription ends from the store and turns bag
 * cards into time.
 */
#include "shop/vip/vip_mgr.h"

#include "base/clock.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/purchase/iap_mgr.h"

namespace {

constexpr double kVipDailyDiamonds = 60;
constexpr double kSVipDailyShards = 15;

}  // namespace

void VipMgr::Init() {
    vip.Init(Game::user->Vip(), IAPMgr::VipId);
    vip.SetRewardData({PropType::Diamond, kVipDailyDiamonds});
    sVip.Init(Game::user->SVip(), IAPMgr::SVipId);
    sVip.SetRewardData({PropType::UniversalCardShard, kSVipDailyShards});
    for (Vip* line : {&vip, &sVip}) {
        line->On(Vip::Event::VipStatusChange, this, &VipMgr::AnnounceClaimable);
        line->On(Vip::Event::ClaimRewardStatusChange, this, &VipMgr::AnnounceClaimable);
    }
    AnnounceClaimable();
    // TrySyncVipSubscription does nothing until this is set, and it needs the cards' records, so
    // it comes last.
    isInited = true;
    TrySyncVipSubscription();
}

void VipMgr::TickPerSecond() {
    vip.TickPerSecond();
    sVip.TickPerSecond();
    // Vip emits nothing when a new day makes a reward claimable, so this is checked each second.
    AnnounceClaimable();
}

void VipMgr::AnnounceClaimable() {
    const std::pair claimable{vip.IsCanClaimReward(), sVip.IsCanClaimReward()};
    // Compares with the last announced pair, so listeners hear of changes alone. The pair starts
    // as false and false.
    if (std::exchange(announcedClaimable, claimable) != claimable) Emit(Event::ClaimableChange);
}

void VipMgr::TrySyncVipSubscription() {
    if (!isInited || !IAPMgr::IsInitSuccessed()) return;
    for (Vip* line : {&vip, &sVip}) {
        // Periods from the trial or from bag cards keep their own ends, which the store's time
        // would overwrite.
        if (line->GetActivateVipWay() != ActivateVipWay::Rrecharge) continue;
        line->SetVipEndTime(IAPMgr::GetSubscriptionExpiredTime(line->ProductId()));
    }
}

bool VipMgr::IsActive() const {
    return Game::user->Stage() >= VipUnLockStage;
}

bool VipMgr::UseCards(VipType type, int count) {
    Vip& line = Get(type);
    // Widened before multiplying, so a large count does not overflow int.
    const int64_t seconds = int64_t{count} * ConstDefine::VipPropDay * Clock::kDay;
    if (!line.IsActive()) {
        line.Buy(Tools::GetSystemTimeInSeconds() + seconds, ActivateVipWay::UseProp);
        return true;
    }
    if (line.GetActivateVipWay() != ActivateVipWay::UseProp) return false;
    // Adds to the present end: with 100 seconds left, the card then runs for 100 + seconds.
    line.AddEndTime(seconds);
    return true;
}
