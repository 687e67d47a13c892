/*
 * Reduces the list of timed multipliers to one total, which the income calculation and the dialog
 * read. Using a boost takes a unit from the bag, extends the item of its multiplier and
 * recalculates the total; the tick does the last step again when time runs out. The bag and the
 * items live in the shared BoostVo, while the total is derived and can be rebuilt from them.
 */
#include "islands/boost/boost_mgr.h"

#include "base/log.h"
#include "config/reward_tables.h"
#include "islands/building/building_mgr.h"
#include "islands/midas/midas_mgr.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"

namespace {

/// A slot event lists one row per multiplier from its first day, spent until first used.
constexpr int kSlotEventMultipliers[] = {100, 50, 20, 10, 2};

// Kinds that differ only in duration give the same multiplier and so feed the same item; the
// duration comes from the prop row.
int MultiplierOf(PropType boost) {
    switch (boost) {
        case PropType::EventBoost2x3Day: return 2;
        case PropType::EventBoost10x1Hour: return 10;
        case PropType::EventBoost20x10Min:
        case PropType::EventBoost20x1Hour: return 20;
        case PropType::EventBoost50x5Min:
        case PropType::EventBoost50x1Hour: return 50;
        case PropType::EventBoost100x5Min: return 100;
        default: return 1;
    }
}

}  // namespace

void BoostMgr::Init(std::shared_ptr<BoostVo> vo, std::string_view eventType) {
    dataVo = std::move(vo);
    // Only an empty list is seeded, so items already bound keep their end times.
    if (eventType == ConstDefine::EventSlot && dataVo->activeBoostItems.empty()) {
        for (const int mul : kSlotEventMultipliers) dataVo->activeBoostItems.push_back({mul, 0});
    }
    CaculateBoosts();
}

void BoostMgr::TickPerSecond() {
    if (!dataVo) return;
    const int64_t now = Tools::GetSystemTimeInSeconds();
    const auto isSpent = [&](const BoostItemVo& item) { return !item.IsActiveAt(now); };
    if (std::ranges::any_of(dataVo->activeBoostItems, isSpent)) CaculateBoosts();
}

void BoostMgr::AddBoost(PropType propType, int count) {
    if (!CheckBound("AddBoost")) return;
    // Entries are not merged: adding the same kind twice leaves two in the bag.
    dataVo->ownedItems.push_back(std::make_shared<BagPropVo>(propType, count, 0));
    Game::user->Save();
    Emit(Event::OwnedBoostChanged);
}

void BoostMgr::UseBoost(std::shared_ptr<BagPropVo> vo) {
    if (!CheckBound("UseBoost") || vo->count <= 0) return;
    // Erases by pointer, so another entry of the same kind stays. The by-value `vo` keeps the
    // object alive for the type read below.
    if (--vo->count <= 0) std::erase(dataVo->ownedItems, vo);
    ActiveBoost(vo->type);
    Game::user->Save();
    Emit(Event::OwnedBoostChanged);
}

void BoostMgr::ActiveBoost(PropType propType) {
    const PropCfg* prop = PropCfgMgr::Instance().GetDataByID(static_cast<int>(propType));
    if (!prop) {
        Log::Error("Boost {} has no prop row", static_cast<int>(propType));
        return;
    }
    Extend(MultiplierOf(propType), prop->useParam);
}

void BoostMgr::OnMidasAddTwoHours() {
    Extend(MidasMgr::defualtIncomeMultiple, MidasMgr::duration);
}

void BoostMgr::Extend(int mul, int64_t seconds) {
    if (!CheckBound("ActiveBoost")) return;
    auto& items = dataVo->activeBoostItems;
    const auto found = std::ranges::find(items, mul, &BoostItemVo::mul);
    BoostItemVo& item = found != items.end() ? *found : items.emplace_back(BoostItemVo{mul, 0});
    // Time adds up on a running item and starts from now on a spent one: 100 seconds left plus 600
    // gives 700, while a spent item gets 600.
    item.endTimestamp = std::max(item.endTimestamp, Tools::GetSystemTimeInSeconds()) + seconds;
    CaculateBoosts();
}

void BoostMgr::CaculateBoosts() {
    if (!dataVo) return;
    const int64_t now = Tools::GetSystemTimeInSeconds();
    // Running items must come first, because the loop below stops at the first spent one. Both use
    // the same `now`, so they agree on which are running.
    std::ranges::stable_sort(
        dataVo->activeBoostItems, std::greater{},
        [&](const BoostItemVo& item) { return std::pair(item.IsActiveAt(now), item.mul); });

    BoostItemVo sum{0, std::numeric_limits<int64_t>::max()};
    for (const BoostItemVo& item : dataVo->activeBoostItems) {
        if (!item.IsActiveAt(now)) break;
        sum.mul += item.mul;
        // With x50 ending at 300 and x20 at 500, the total is x70 until 300; the next
        // recalculation then gives x20 until 500.
        sum.endTimestamp = std::min(sum.endTimestamp, item.endTimestamp);
    }

    // A sum of 0 means nothing runs and becomes the default item, whose multiplier is 1, so income
    // is not multiplied by 0. The total is replaced before the buildings update, so they can read
    // the new one.
    const int previous = std::exchange(allBoostVo, sum.mul > 0 ? sum : BoostItemVo{}).mul;
    if (allBoostVo.mul != previous) Game::buildingMgr->UpdatePerSecondCoins();
    // Sent even when the multiplier is the same, since an end time may have moved.
    Emit(Event::ActiveBoostChanged, allBoostVo.mul);
}

std::vector<std::shared_ptr<BagPropVo>> BoostMgr::GetOwnedBoosts() {
    if (!dataVo) return {};
    // Reorders the stored bag itself before copying it. The order rests on the values of PropType,
    // so a new boost kind must be placed there by strength.
    std::ranges::stable_sort(dataVo->ownedItems, std::greater{}, &BagPropVo::type);
    return dataVo->ownedItems;
}

std::vector<BoostItemVo> BoostMgr::GetActiveBoosts() const {
    return dataVo ? dataVo->activeBoostItems : std::vector<BoostItemVo>{};
}

// May fall to 0 or below before the next tick recalculates, so test it against 0.
int64_t BoostMgr::GetBoostLeftTime() const {
    return allBoostVo.endTimestamp - Tools::GetSystemTimeInSeconds();
}

bool BoostMgr::CheckBound(std::string_view operation) const {
    if (!dataVo) Log::Warn("BoostMgr {} ignored: no event is running", operation);
    return dataVo != nullptr;
}
