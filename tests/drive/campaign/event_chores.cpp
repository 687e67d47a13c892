/*
 * Plays the running event in visits: SetOut goes to its island, the chores there claim, draw, buy
 * and spin, and ComeHome returns to the normal one. The chores for the event's island return false
 * elsewhere, while ClaimEnded works only away from it. ShouldSetOut and ShouldComeHome only
 * decide; the caller supplies the clock and the idle time and makes the move.
 */
#include "drive/campaign/chores.h"
#include "events/event_base.h"
#include "events/event_coin_shop_mgr.h"
#include "events/event_mgr.h"
#include "events/event_shop_mgr.h"
#include "events/event_trick_mgr.h"
#include "events/slot/slot_machine.h"
#include "islands/building/building.h"
#include "islands/island_mgr.h"
#include "shell/game.h"
#include "ui/ui_page.h"

namespace {

/// Of each visit, what a free player gives the running event.
constexpr double kSecondsAVisit = 3 * 60;
/// Nothing to buy, claim or spin for this long: the event waits for the next visit.
constexpr double kIdleSeconds = 30;

// Shared by all EventChores objects and counts only spins that went through.
int spins = 0;

// Null both when no event is running and when the one found has already ended.
EventBase* Running() {
    EventBase* event = Game::eventMgr->GetRunningEvent();
    return event && !event->IsEnded() ? event : nullptr;
}

}  // namespace

bool EventChores::ClaimEnded() {
    // As from an event's door on the home screen, once its window has closed.
    if (Game::IsEventStage()) return false;
    for (EventBase* event : Game::eventMgr->GetEventBases()) {
        if (event->IsEnded()) {
            event->ClaimEndRewards();
            // Leaves the list right after a claim, so each call settles one event.
            return true;
        }
    }
    return false;
}

bool EventChores::ClaimMilestones() {
    if (!Game::IsEventStage()) return false;
    EventBase& event = *Game::eventMgr->GetCurEvent();
    bool hasClaimed = false;
    for (int level = 1; level <= static_cast<int>(event.EventMileStoneDatas().size()); ++level) {
        // ClaimReward stands on the left so that it runs for every level. The other way round, the
        // first success would skip the rest.
        hasClaimed = event.ClaimReward(level, false) || hasClaimed;
    }
    return hasClaimed;
}

bool EventChores::Draw() {
    if (!Game::IsEventStage()) return false;
    const auto& pools = Game::eventMgr->GetCurEvent()->eventShopMgr->ShopRecruits();
    // Stops at the first pool that gives a draw, and a free draw goes before the keys.
    const bool hasDrawn = std::ranges::any_of(pools, [](const auto& pool) {
        if (!pool->IsOpened()) return false;
        if (pool->DrawForFree()) return true;
        if (pool->KeysHeld() < 1) return false;
        pool->DoRecruitMax();
        return true;
    });
    if (hasDrawn) UIPage::ClosePage("OpenBoxPage");
    return hasDrawn;
}

bool EventChores::TakeShopGifts() {
    if (!Game::IsEventStage()) return false;
    bool hasTaken = false;
    for (EventCoinShopData& good :
         Game::eventMgr->GetCurEvent()->eventCoinShopMgr->CoinShopDatas()) {
        if (!good.IsCanFreeBuy() || good.GetFreeNum() < 1) continue;
        good.BuyAll();
        hasTaken = true;
    }
    return hasTaken;
}

bool EventChores::RaiseTricks() {
    if (!Game::IsEventStage()) return false;
    EventTrickMgr& tricks = Game::eventMgr->GetEventTrickMgr();
    for (EventTrickData& trick : tricks.EventTrickDatas()) {
        if (!trick.IsCanUpgrade()) continue;
        tricks.UpgradeTrick(trick);
        return true;
    }
    return false;
}

bool EventChores::Spin() {
    const Building* casino = Game::eventMgr->GetSpecialBuilding();
    if (!Game::IsEventStage() || !Game::eventMgr->GetCurEvent()->IsEventTypeCasino() || !casino ||
        casino->IsLocked()) {
        return false;
    }
    // The multiplier is shared by the whole class, so it is set before each spin in case another
    // value was left there.
    SlotConfig::RewardMul = 1;
    if (!SlotConfig().Spin()) return false;
    ++spins;
    return true;
}

int EventChores::SpinCount() {
    return spins;
}

// Once hasSetOut is set, no further visit starts from this object.
bool EventChores::ShouldSetOut() const {
    return !hasSetOut && Game::islandMgr->IsNormalModel() && HasReached(EventMgr::LevelLimit) &&
           Running();
}

void EventChores::SetOut(double now) {
    hasSetOut = true;
    setOutAt = now;
    // Running() must not be null here, so call this only straight after ShouldSetOut has said yes.
    Game::eventMgr->GotoEvent(Running()->GetId());
}

bool EventChores::ShouldComeHome(double now, double idle) const {
    if (!Game::islandMgr->IsEventModel()) return false;
    // A visit begun at second 100 ends at 280 at the latest, sooner after 30 idle seconds or when
    // the event closes.
    return now - setOutAt >= kSecondsAVisit || idle >= kIdleSeconds || !Running();
}

void EventChores::ComeHome() {
    Game::islandMgr->GotoNormalStage(false);
}
