/*
 * Rolls the day's offers from the config tables into the save record and wraps them in DailyShop
 * objects for sale. InitDailyShops is the common path: start, stage change, day's end and re-roll
 * all run through it, and it rolls only when the saved shelf is empty. Cells are shared between
 * the record and the DailyShop objects, so a purchase marks the saved cell directly. Init must
 * come first, since it sets the dailyShopVo pointer that the other manager methods use.
 */
#include "shop/daily/daily_shop_mgr.h"

#include "base/log.h"
#include "config/shop_tables.h"
#include "rewards/reward_manager.h"
#include "rewards/weighted_pick.h"
#include "shell/game.h"
#include "shell/user.h"
#include "shop/shop_ov.h"

namespace {

const DailyShopCfg* FindOfferRow(int id) {
    return DailyShopCfgMgr::Instance().GetDataByID(id);
}

/// A random box is opened as it is put on the shelf, so that the player sees what they buy.
std::optional<RewardData> GoodsOf(const DailyShopCfg& row) {
    if (row.propId.empty() || row.num.empty()) return std::nullopt;
    const int param = row.param.empty() ? 0 : row.param[0];
    const RewardData goods(row.propId[0], BigDouble::Parse(row.num[0]), param);
    if (goods.propType != PropType::BoxRandomProp) return goods;

    // Only the first prop of the opened box is used, and the count comes from the row: a box row
    // with num "5" yields five of that prop, whatever count the box gave.
    const RewardList contents = Game::rewardMgr->GetBoxPropRandomReward(param, 1);
    if (contents.empty()) return std::nullopt;
    return RewardData(contents[0].propType, goods.propNum, contents[0].param);
}

}  // namespace

int DailyShop::GetPrice() const {
    return dailyShopCfg.price;
}

bool DailyShop::IsOnSale() const {
    return dailyShopCfg.discountPrice > 0;
}

float DailyShop::GetSaleRate() const {
    if (!IsOnSale()) return 0;
    // discountPrice is the higher, crossed-out price and GetPrice what is paid: 80 against 100
    // gives (1 - 0.8) * 100 = 20. Without the casts the integer division would give 0.
    return (1 - static_cast<float>(GetPrice()) / static_cast<float>(dailyShopCfg.discountPrice)) *
           100;
}

bool DailyShop::Buy() {
    if (IsBuy() || !Game::user->IsDiamondEnough(GetPrice())) return false;
    // Marked as sold before the reward goes out, so a second Buy from within the reward handling
    // returns false.
    dailyCellVo->isBuy = true;
    Game::rewardMgr->ApplyReward(GetRewardData(), "DailyShop");
    Game::user->AddDiamond(-GetPrice(), "DailyShop");
    return true;
}

void DailyShopMgr::Init() {
    dailyShopVo = &Game::user->ShopOv().dailyShopVo;
    // Empty pointers go first, because InitDailyShops reads cell->id untested.
    std::erase_if(dailyShopVo->dailyCellVos, [](const auto& cell) { return !cell; });
    InitGroupCfgs();
    InitDailyShops();
}

void DailyShopMgr::InitGroupCfgs() {
    // Filled once, so a second Init does not list rows twice. The lists hold pointers into the
    // table, whose rows must stay where they are.
    if (!groupCfgs.IsEmpty()) return;
    for (const DailyShopCfg& row : DailyShopCfgMgr::Instance().Dict()) {
        groupCfgs[row.group].push_back(&row);
    }
}

void DailyShopMgr::InitDailyShops() {
    ResetDailyShopVos();
    if (dailyShops.empty()) {
        for (const auto& cell : dailyShopVo->dailyCellVos) {
            // An offer that the tables lack keeps its place and its purchase on the day's shelf,
            // unseen, until its row returns or the day's refresh replaces the shelf.
            const DailyShopCfg* row = FindOfferRow(cell->id);
            if (!row) {
                Log::Warn("Daily offer {} is not in the tables; it rests until it returns",
                          cell->id);
                continue;
            }
            dailyShops.push_back(std::make_shared<DailyShop>(cell, *row));
        }
        Emit(Event::DailyShopDataChange);
    }
    Emit(Event::RefreshRedPoint);
}

void DailyShopMgr::ResetDailyShopVos() {
    // The test is strict: at a countdown of exactly 0 the old shelf still stands, and it falls one
    // second later.
    if (GetRefreshCountDown() < 0) {
        ClearShelves();
        dailyShopVo->refreshTimes = 0;
        dailyShopVo->isRedShowed = false;
        dailyShopVo->refreshTimeStamp = Tools::GetDailyResetTimeInSeconds();
    }
    if (!dailyShopVo->dailyCellVos.empty()) return;

    for (const DailyShopCfg* row : GetRandomDailyShopCfgs()) {
        const std::optional<RewardData> goods = GoodsOf(*row);
        if (!goods) {
            Log::Error("The daily offer {} holds nothing", row->ID);
            continue;
        }
        const auto cell = dailyShopVo->dailyCellVos.emplace_back(std::make_shared<DailyCellVo>());
        cell->id = row->ID;
        cell->rewardData = *goods;
    }
}

void DailyShopMgr::ClearShelves() {
    // Both lists go together. If dailyShops kept its entries, InitDailyShops would take them as
    // built and go on offering the old cells.
    dailyShops.clear();
    dailyShopVo->dailyCellVos.clear();
}

std::vector<const DailyShopCfg*> DailyShopMgr::GetRandomDailyShopCfgs() const {
    const int stage = Game::user->Stage();
    std::vector<const DailyShopCfg*> picks;
    // The shelf is copied on purpose of the erase below, which would otherwise strip rows from
    // groupCfgs for later stages. Both stage bounds are inclusive.
    for (std::vector<const DailyShopCfg*> shelf : groupCfgs.Values()) {
        std::erase_if(
            shelf, [stage](auto* row) { return stage < row->minStage || stage > row->maxStage; });
        if (const DailyShopCfg* row = PickByWeight(shelf)) picks.push_back(row);
    }
    return picks;
}

void DailyShopMgr::TickPerSecond() {
    if (GetRefreshCountDown() < 0) InitDailyShops();
    Emit(Event::RefreshCountDown);
}

int64_t DailyShopMgr::GetRefreshCountDown() const {
    return dailyShopVo->refreshTimeStamp - Tools::GetSystemTimeInSeconds();
}

int DailyShopMgr::GetUnlockLevel() const {
    const DailyShopCfg* first = FindOfferRow(1);
    return first ? first->minStage : 0;
}

int DailyShopMgr::GetDailyShopRefreshTimes() const {
    return dailyShopRefreshTimes + (Game::user->IsSVip() ? 1 : 0);
}

bool DailyShopMgr::GetIsShowSVipBtn() const {
    // A free re-roll stores the coming reset time, so the two sides are equal until that reset
    // passes and the next one lies later.
    return Game::user->IsSVip() &&
           dailyShopVo->svipRefreshTimeStamp < Tools::GetDailyResetTimeInSeconds();
}

bool DailyShopMgr::BuyRefresh() {
    // The free re-roll skips the check of what is left but still counts: of a super VIP's 3 + 1 =
    // 4, three remain at 10 diamonds each.
    if (GetIsShowSVipBtn()) {
        RefreshDatas(true);
        return true;
    }
    if (GetRfreshTimes() <= 0 || !Game::user->IsDiamondEnough(dailyShopRefreshCostDiamond, true)) {
        return false;
    }
    RefreshDatas(false);
    Game::user->AddDiamond(-dailyShopRefreshCostDiamond, "DailyShopRefresh");
    return true;
}

void DailyShopMgr::RefreshDatas(bool isSVipRefresh) {
    if (isSVipRefresh) dailyShopVo->svipRefreshTimeStamp = Tools::GetDailyResetTimeInSeconds();
    ClearShelves();
    // Counted before the rebuild, so listeners to its events already see the new number.
    ++dailyShopVo->refreshTimes;
    InitDailyShops();
}

void DailyShopMgr::SetIsRedShowed(bool value) {
    dailyShopVo->isRedShowed = value;
    Emit(Event::RefreshRedPoint);
}
