/*
 * Keeps one card's period and daily reward in a record it does not own, which Init must supply
 * before other calls. New end times go through SetVipEndTime, which announces them, while the tick
 * compares successive countdowns to notice a period running out.
 */
#include "shop/vip/vip.h"

#include "base/clock.h"
#include "rewards/reward_manager.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/purchase/iap_mgr.h"
#include "shop/vip/free_trial_mgr.h"

namespace {

/// A card that a developer has switched on always seems to have this long to run.
constexpr int64_t kGmPeriod = 3 * Clock::kDay;

}  // namespace

void Vip::Init(VipVo& record, std::string productId) {
    vipVo = &record;
    producetId = std::move(productId);
    lastCountDown = VipEndTime() - Tools::GetSystemTimeInSeconds();
}

void Vip::TickPerSecond() {
    const int64_t countDown = CountDown();
    // With an end at 1000, the tick at 1000 sees 0 and stays quiet; the one at 1001 sees -1 after
    // 0 and reports the end once. A jump from 5 to -300 counts too.
    const bool hasRunOut = std::exchange(lastCountDown, countDown) >= 0 && countDown < 0;
    Emit(Event::CountDown, countDown);
    if (!hasRunOut) return;
    Emit(Event::VipStatusChange);
    if (Type() == VipType::Vip) Game::freeTrialMgr->VipEndCallBack();
}

VipType Vip::Type() const {
    return producetId == IAPMgr::VipId ? VipType::Vip : VipType::SVip;
}

float Vip::Price() const {
    return Type() == VipType::Vip ? IAPMgr::kVipPrice : IAPMgr::kSVipPrice;
}

bool Vip::IsActive() const {
    return Tools::GetSystemTimeInSeconds() < VipEndTime();
}

int64_t Vip::VipEndTime() const {
    // Under the developer's switch the end moves along with the clock, and the saved end stays
    // untouched for when it is switched off.
    return vipVo->isGmOpen ? Tools::GetSystemTimeInSeconds() + kGmPeriod : vipVo->vipEndTime;
}

void Vip::SetVipEndTime(int64_t value) {
    vipVo->vipEndTime = value;
    // A game that is minimised before the next tick must still notice this period's end.
    lastCountDown = std::max(lastCountDown, CountDown());
    Emit(Event::VipStatusChange);
}

int64_t Vip::CountDown() const {
    return vipVo->vipEndTime - Tools::GetSystemTimeInSeconds();
}

void Vip::SetIsGmOpen(bool value) {
    vipVo->isGmOpen = value;
    Emit(Event::VipStatusChange);
}

void Vip::Buy(int64_t endTime, ActivateVipWay activateVipWay) {
    // Written before the end time, whose event may lead listeners to read them.
    vipVo->activateWay = activateVipWay;
    vipVo->buyTime = Tools::GetSystemTimeInSeconds();
    SetVipEndTime(endTime);
}

bool Vip::IsCanClaimReward() const {
    // A claim stores the current reset time. After one at reset 1000 the test is 1000 < 1000,
    // false until the reset time moves on.
    return IsActive() && vipVo->dailyResetClaimRewardTime < Tools::GetDailyResetTimeInSeconds();
}

bool Vip::ClaimReward() {
    if (!IsCanClaimReward()) return false;
    vipVo->claimRewardTime = Tools::GetSystemTimeInSeconds();
    // Marked before the reward is applied, so a second claim made during that call is refused.
    vipVo->dailyResetClaimRewardTime = Tools::GetDailyResetTimeInSeconds();
    Game::rewardMgr->ApplyReward(rewardData, producetId);
    Emit(Event::ClaimRewardStatusChange);
    return true;
}
