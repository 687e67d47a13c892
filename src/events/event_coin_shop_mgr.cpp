/*
 * Runs an event's coin shop, whose goods are either sold for diamonds or given away. Initialising
 * pairs each table row of the event's type with a record held in the event's data; the goods read
 * and write that record, so counts and waits outlive the goods. Both ways of buying check
 * readiness first, then pay and grant, then save the user. The tick gives free goods their daily
 * count back.
 */
#include "events/event_coin_shop_mgr.h"

#include <cmath>

#include "config/event_tables.h"
#include "config/localization.h"
#include "events/event_base.h"
#include "events/event_vo.h"
#include "rewards/reward_manager.h"
#include "shell/game.h"
#include "shell/res_mgr.h"
#include "shell/tools.h"
#include "shell/user.h"

namespace {

std::string SourceOf(const EventBase& event) {
    return event.GetEventKey() + "_coin_shop";
}

}  // namespace

// One good

EventCoinShopData::EventCoinShopData(std::shared_ptr<EventCoinShopVo> vo,
                                     const EventCoinShopCfg& cfg, const EventBase& event)
    : dataVo(std::move(vo)), dataCfg(&cfg), eventBase(&event) {
    const RewardList rewards = Game::rewardMgr->ParseReward(cfg.propId, cfg.num, cfg.param, true);
    // Only the first parsed reward is kept; when there is none, the reward stays as
    // default-constructed.
    if (!rewards.empty()) rewardData = rewards.front();
    // Catches up at once if the reset time passed before this good was built.
    TickPerSecond();
}

bool EventCoinShopData::IsFree() const {
    return dataCfg->price == 0;
}

int EventCoinShopData::GetPrice() const {
    return dataCfg->price;
}

std::string EventCoinShopData::GetName() const {
    return Localization::Get(dataCfg->title);
}

int EventCoinShopData::GetBgQulity() const {
    return dataCfg->bgQuality;
}

int EventCoinShopData::GetRewardCount() const {
    // The fraction is dropped, so 2.9 shows as 2.
    return static_cast<int>(std::trunc(rewardData.propNum));
}

const Sprite* EventCoinShopData::GetIconSp() const {
    return ResMgr::GetIcon(eventBase->GetResPath() + "/" + dataCfg->picRes);
}

int64_t EventCoinShopData::GetRefreshCountdown() const {
    return dataVo->refreshTime - Tools::GetSystemTimeInSeconds();
}

int64_t EventCoinShopData::GetFreeCountdown() const {
    // Taken at 1000, a free good still has 1 second to wait at 8199 and is ready at 8200.
    return dataVo->lastBuyTime + FreeInterval - Tools::GetSystemTimeInSeconds();
}

int EventCoinShopData::GetFreeNum() const {
    return FreePreDayMaxCount - dataVo->preDayNum;
}

bool EventCoinShopData::IsCanFreeBuy() const {
    // Covers the wait alone. The daily limit is separate, so callers also test the number left.
    return IsFree() && GetFreeCountdown() < 1;
}

void EventCoinShopData::SetLastBuyTime(int64_t time) {
    dataVo->lastBuyTime = time;
}

bool EventCoinShopData::IsReadyToBuy() const {
    if (IsFree()) return IsCanFreeBuy() && GetFreeNum() > 0;
    return Game::user->IsDiamondEnough(GetPrice());
}

bool EventCoinShopData::Buy() {
    if (!IsReadyToBuy()) return false;
    PayAndGrant();
    // Saved with the payment, so that a game closed at once neither loses what the diamonds bought
    // nor hands back a free one that was taken.
    Game::user->Save();
    return true;
}

bool EventCoinShopData::BuyAll() {
    if (!IsFree() || !IsReadyToBuy()) return false;
    // The number left is read once, because each grant lowers it: with 7 taken, the loop grants 3.
    // Readiness is not asked again inside, since the first grant restarts the two-hour wait.
    for (int count = GetFreeNum(); count > 0; --count) PayAndGrant();
    Game::user->Save();
    return true;
}

void EventCoinShopData::PayAndGrant() {
    ++dataVo->totalNum;
    ++dataVo->preDayNum;
    dataVo->lastBuyTime = Tools::GetSystemTimeInSeconds();
    if (!IsFree()) Game::user->AddDiamond(-GetPrice(), SourceOf(*eventBase));
    Game::rewardMgr->ApplyReward(rewardData, SourceOf(*eventBase));
}

void EventCoinShopData::TickPerSecond() {
    // Only what is given away comes back with the day.
    if (!IsFree() || GetRefreshCountdown() >= 0) return;
    dataVo->refreshTime = Tools::GetDailyResetTimeInSeconds();
    // The last purchase time stays, so a wait begun before the reset still runs on after it.
    dataVo->preDayNum = 0;
}

// The shop

void EventCoinShopMgr::Init(EventBase& event) {
    coinShopDatas.clear();
    auto& records = event.GetDataVo().coinShopDict;
    for (const EventCoinShopCfg& cfg : EventCoinShopCfgMgr::Instance().Dict()) {
        if (cfg.eventTag != event.GetEventType()) continue;
        // Looking up an unknown id inserts a null entry, which is filled just below; a known id
        // keeps its counts and times.
        auto& record = records[cfg.id];
        if (!record) {
            record = std::make_shared<EventCoinShopVo>();
            record->id = cfg.id;
            record->refreshTime = Tools::GetDailyResetTimeInSeconds();
        }
        coinShopDatas.emplace_back(record, cfg, event);
    }
}

void EventCoinShopMgr::TickPerSecond() {
    for (EventCoinShopData& good : coinShopDatas) good.TickPerSecond();
}

bool EventCoinShopMgr::HasFree() const {
    for (const EventCoinShopData& good : coinShopDatas) {
        if (good.IsCanFreeBuy() && good.GetFreeNum() > 0) return true;
    }
    return false;
}
