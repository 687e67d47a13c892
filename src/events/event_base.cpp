#include "events/event_base.h"

#include "cards/cards_mgr.h"
#include "events/event_vo.h"
#include "islands/boost/boost_mgr.h"
#include "rewards/bag/bag_mgr.h"

EventBase::EventBase()
    : dataVo(std::make_shared<EventVo>()),
      boostMgr(std::make_unique<BoostMgr>()),
      bagMgr(std::make_unique<BagMgr>()),
      cardsMgr(std::make_unique<CardsMgr>()) {}

EventBase::~EventBase() = default;

BigDouble EventBase::GetCoin() const {
    return dataVo->coin;
}

void EventBase::AddCoin(const BigDouble& coin) {
    dataVo->coin += coin;
    Emit(Event::CoinChange, dataVo->coin);
    if (coin > 0) Emit(Event::AddCoin, coin);
}

double EventBase::GetRum() const {
    return dataVo->rum;
}

void EventBase::AddRum(double rum) {
    dataVo->rum += rum;
    Emit(Event::RumChange, dataVo->rum);
    if (rum > 0) Emit(Event::AddRum, rum);
}
