/*
 * Turns the package rows of an event's type into packs and sells them. The purchase counts and
 * seen marks live in the event's own record, so a pack holds little more than pointers to its row
 * and event, plus the cards last drawn. A purchase runs from the store callback to BuySuccess,
 * which counts it, draws the cards, grants everything and then calls back.
 */
#include "events/event_pack_mgr.h"

#include <cmath>

#include "base/log.h"
#include "config/event_tables.h"
#include "config/localization.h"
#include "events/event_base.h"
#include "events/event_vo.h"
#include "islands/building/building_mgr.h"
#include "rewards/reward_manager.h"
#include "shell/game.h"
#include "shell/res_mgr.h"
#include "shop/purchase/iap_mgr.h"

// One pack

EventPackData::EventPackData(const EventPackageCfg& cfg, EventBase& event)
    : dataCfg(&cfg), eventBase(&event) {}

std::string EventPackData::GetName() const {
    return Localization::Get(dataCfg->name);
}

const Sprite* EventPackData::GetIcon() const {
    return ResMgr::GetIcon(eventBase->GetResPath() + "/" + dataCfg->icon);
}

RewardList EventPackData::GetRewardDatas() const {
    return Game::rewardMgr->ParseReward(dataCfg->propId, dataCfg->num, dataCfg->param, true);
}

int EventPackData::GetBuyedCount() const {
    return eventBase->GetDataVo().packBuyState.Get(dataCfg->ID, 0);
}

bool EventPackData::IsCanBuy() const {
    return GetBuyedCount() < dataCfg->timeLimit;
}

// Purchases left over the limit: with timeLimit 3 and one bought it reads "2/3".
std::string EventPackData::GetAvailableDesc() const {
    return std::to_string(dataCfg->timeLimit - GetBuyedCount()) + "/" +
           std::to_string(dataCfg->timeLimit);
}

bool EventPackData::IsCanShow() const {
    // The comparison is strict: a pack with index 2 appears once the building index reaches 3. A
    // pack bought to its limit is hidden too.
    return dataCfg->unlockBuidingIndex < Game::buildingMgr->UnLockBuldingIndex() && IsCanBuy();
}

bool EventPackData::IsNew() const {
    return !eventBase->GetDataVo().packNewState.ContainsKey(dataCfg->ID);
}

// The mark is added once; later calls return early and do not stir the badges again.
void EventPackData::ChangeNewState() {
    if (!IsNew()) return;
    eventBase->GetDataVo().packNewState.Add(dataCfg->ID, 1);
    eventBase->eventPackMgr->NewPackTagChange();
}

void EventPackData::Purchase(std::function<void()> callBack) {
    if (!IsCanBuy()) return;
    // The store may answer after the event and its packs are gone, so the callback holds a handle
    // that can be tested instead of a bare this.
    const Handle<EventPackData> pack(this);
    IAPMgr::Purchase(dataCfg->productId, dataCfg->price, [pack, callBack](bool isPaid) {
        if (!isPaid) return;
        if (!pack) return Log::Error("A pack was paid for after its event had ended");
        pack->BuySuccess(callBack);
    });
}

void EventPackData::BuySuccess(const std::function<void()>& callBack) {
    // Counted before the goods are granted, so whatever the grant or the callback triggers already
    // sees the new count.
    ++eventBase->GetDataVo().packBuyState[dataCfg->ID];
    ApplyRewards();
    if (callBack) callBack();
}

void EventPackData::ResetRandomCards() {
    randomCards.clear();
    for (const RewardData& reward : GetRewardDatas()) {
        if (reward.propType != PropType::BoxRandomEventCardProp) continue;
        RewardList drawn = Game::rewardMgr->GetBoxPropRandomReward(
            reward.param, static_cast<int>(std::trunc(reward.propNum)));
        randomCards = RewardManager::MegerRewards(drawn);
    }
}

void EventPackData::ApplyRewards() {
    // Drawn once and kept, so GetRandomCards afterwards returns the same cards that were granted
    // here.
    ResetRandomCards();
    RewardList granted;
    for (const RewardData& reward : GetRewardDatas()) {
        // The box itself is left out, since its drawn cards are appended in its place below.
        if (reward.propType != PropType::BoxRandomEventCardProp) granted.push_back(reward);
    }
    granted.insert(granted.end(), randomCards.begin(), randomCards.end());
    Game::rewardMgr->ApplyReward(granted, eventBase->GetEventKey());
}

// The packs of an event

void EventPackMgr::Init(EventBase& event) {
    // The packs keep the address of the event passed in, so it must outlive them.
    eventPackDatas.clear();
    for (const EventPackageCfg& cfg : EventPackageCfgMgr::Instance().Dict()) {
        if (cfg.type == event.GetEventType()) {
            eventPackDatas.push_back(std::make_shared<EventPackData>(cfg, event));
        }
    }
}

bool EventPackMgr::IsSoldOut() const {
    // An event without packs is not sold out; none_of alone would be true for an empty list.
    return !eventPackDatas.empty() &&
           std::ranges::none_of(eventPackDatas, &EventPackData::IsCanBuy);
}

bool EventPackMgr::HasNewPack() const {
    for (const auto& pack : eventPackDatas) {
        // An unseen pack that is still locked or already bought out does not count.
        if (pack->IsNew() && pack->IsCanShow()) return true;
    }
    return false;
}
