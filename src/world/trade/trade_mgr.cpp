/*
 * Makes the day's trade orders, tracks them and has them paid. An order has two halves: the saved
 * cell in `tradeVo->cellVos` and a live `Trade` in `trades`, paired by the cell's address. `Init`
 * runs the daily reset: it drops the free orders, draws new cells from a stream seeded with the
 * reset time, and lets `InitTrades` build the missing `Trade` objects. `TickPerSecond` calls
 * `Init` again once the countdown falls below zero. Dialogs learn of changes through the emitted
 * events, and `quickDispatchTrades` carries a quick selection over to `QuickDispatch`.
 */
#include "world/trade/trade_mgr.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/numbers.h"
#include "base/random.h"
#include "cards/card.h"
#include "cards/card_types.h"
#include "cards/cards_mgr.h"
#include "config/localization.h"
#include "config/world_tables.h"
#include "rewards/reward_manager.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/tip_mgr.h"

namespace {

constexpr int kBoxProp = static_cast<int>(PropType::BoxRandomProp);
/// Each manager-type requirement is any of the three kinds, all as likely.
constexpr int kFirstManagerType = static_cast<int>(ManagerType::Function);
constexpr int kLastManagerType = static_cast<int>(ManagerType::Military);
/// The last order of a level whose count has a fraction is one star lower this often, so that a
/// count of 2.5 gives two and a half orders of the level on average.
constexpr float kStepDownChance = 0.5f;

int64_t Now() {
    return Tools::GetSystemTimeInSeconds();
}

// Countries come first, then types, then stars. Countries 1 and 3, type 2 and stars 5 and 4 give
// "country1;country3;type2;star5;star4".
std::string KeywordsOf(const TradeCfg& row, const std::vector<int>& managerTypes,
                       const std::vector<int>& stars) {
    std::string text;
    for (int country : row.country) text += "country" + std::to_string(country) + ";";
    for (int type : managerTypes) text += "type" + std::to_string(type) + ";";
    for (int star : stars) text += "star" + std::to_string(star) + ";";
    // Drops the last semicolon; the test matters because `pop_back` on an empty string is
    // undefined.
    if (!text.empty()) text.pop_back();
    return text;
}

/// The rows that may be offered on this island, in the table's order.
std::vector<const TradeCfg*> Candidates() {
    const int stage = Game::user->Stage();
    std::vector<const TradeCfg*> rows;
    for (const TradeCfg& row : TradeCfgMgr::Instance().Dict()) {
        // The end stage is excluded: a row from 9 to 12 is offered on stages 9, 10 and 11. The
        // list holds pointers into the table, not copies.
        if (row.startStage <= stage && stage < row.endStage) rows.push_back(&row);
    }
    return rows;
}

// A level beyond the end of the list, or a multiple that rounds to zero or less, counts as 1, so
// the multiple can't wipe out a reward.
int BoxMultiple(const TradeRankCfg& rank, int levelIndex) {
    if (levelIndex >= std::ssize(rank.rewardMultiple)) return 1;
    const int rounded = RoundToInt(rank.rewardMultiple[levelIndex]);
    return rounded > 0 ? rounded : 1;
}

int QualityOf(const TradeRankCfg& rank, int levelIndex) {
    return levelIndex < std::ssize(rank.quality) ? rank.quality[levelIndex] : 0;
}

// The indexes of the levels that give orders, in rising order: counts of 0, 2, 0 and 1.5 give
// levels 1 and 3. A level's star is its index plus one.
std::vector<int> PositiveLevels(const std::vector<float>& condition) {
    std::vector<int> levels;
    for (int i = 0; i < std::ssize(condition); ++i) {
        if (condition[i] > 0) levels.push_back(i);
    }
    return levels;
}

/// The chance of one day's orders, and of each extra order, is its own: what the routes offer
/// never changes what a chest or a rival draws, nor the other way round.
RandomStream ChanceOf(int64_t day, int nth) {
    // The day's batch uses 0 and the extras 1 and up. The factor 31 keeps the seeds of
    // neighbouring reset times apart as long as `nth` stays below 31.
    return RandomStream(static_cast<uint64_t>(day) * 31 + static_cast<uint64_t>(nth));
}

}  // namespace

CardsMgr& TradeMgr::OwnCards() {
    return *Game::cardsMgr_;
}

// Tests the pointer first, so it can be asked before `Init` has run; a true result also tells the
// caller that `tradeVo` is set.
bool TradeMgr::IsOpen() const {
    return tradeVo && Game::user->Stage() >= UnLockStage;
}

// Can be called again at will: on the same day it skips the reset and just pairs cells that have
// no `Trade` yet. `tradeVo` has to be set before `IsOpen` reads it.
void TradeMgr::Init() {
    tradeVo = &Game::user->TradeVo();
    if (!IsOpen()) return;
    if (tradeVo->resetTimeStamp - Now() < 0) {
        tradeVo->isNewData = true;
        tradeVo->addExtraCount = 0;
        // Must come before `InitCellDatas`, which takes both its seed and the countdown from this
        // time.
        tradeVo->resetTimeStamp = Tools::GetDailyResetTimeInSeconds();
        Emit(Event::ClaimRewardChange, true);
        // Free orders go before new ones are drawn, so yesterday's offers don't mix with today's;
        // crews under way and unclaimed rewards outlive the reset.
        RemoveDiscard();
        InitCellDatas();
        Game::user->MarkIdleProgress();
    }
    InitTrades();
}

void TradeMgr::TickPerSecond() {
    if (!IsOpen()) return;
    // Walks a copy, so a tick that changes `trades` can't invalidate the loop, and the orders stay
    // alive until it ends.
    const auto ticking = trades;
    for (auto trade = ticking.rbegin(); trade != ticking.rend(); ++trade) (*trade)->TickPerSecond();
    SetRefreshCounDown(tradeVo->resetTimeStamp - Now());
    if (refreshCounDown < 0) {
        Init();
        Emit(Event::DataRefresh);
        if (tradeVo->isNewData) Emit(Event::ClaimRewardChange, true);
    }
}

void TradeMgr::StageChange() {
    Init();
    if (tradeVo && tradeVo->isNewData && IsOpen()) Emit(Event::ClaimRewardChange, true);
}

void TradeMgr::InitTrades() {
    auto& cells = tradeVo->cellVos;
    for (auto cell = cells.begin(); cell != cells.end();) {
        // A cell that already has its `Trade` keeps it, along with the crew chosen there, which
        // isn't saved.
        if (*cell && GetTrade(**cell)) {
            ++cell;
            continue;
        }
        auto trade = Trade::Make(*cell);
        if (!trade) {
            // A row that has left the table takes its order with it.
            Log::Warn("The trade order of row {} is no longer offered", *cell ? (*cell)->id : 0);
            cell = cells.erase(cell);
            continue;
        }
        trades.push_back(std::move(trade));
        ++cell;
    }
}

// Compares addresses, not ids: a copy of a cell would not be found.
std::shared_ptr<Trade> TradeMgr::GetTrade(const TradeCellVo& cellVo) const {
    for (const auto& trade : trades) {
        if (&trade->GetCellVo() == &cellVo) return trade;
    }
    return nullptr;
}

void TradeMgr::RemoveDiscard() {
    auto& cells = tradeVo->cellVos;
    // Runs from the back, so erasing a cell doesn't shift those still to be visited.
    for (int i = int(cells.size()) - 1; i >= 0; --i) {
        if (!cells[i] || cells[i]->status != TradeStatus::Free) continue;
        // The `Trade` has to go first, since the match needs the cell that the next step erases.
        std::erase_if(trades,
                      [&](const auto& trade) { return &trade->GetCellVo() == cells[i].get(); });
        cells.erase(cells.begin() + i);
    }
}

std::vector<std::shared_ptr<Card>> TradeMgr::GetCardsFilter() const {
    return OwnCards().GetOwnedCards(
        [](const Card& card) { return card.GetQulity() != Quality::SS; });
}

// Finds the highest star among the captains and how many have it, then takes the last row of the
// table whose star, count and completed orders are all reached. Stars 3, 5, 4 and 5 give a maximum
// of 5 held by 2. With no match it falls back to the row with ID 1, which may be null, so callers
// check the result.
const TradeRankCfg* TradeMgr::GetTradeRankCfg() const {
    int maxStar = 0;
    int atMax = 0;
    for (const auto& card : GetCardsFilter()) {
        if (card->GetStar() > maxStar) {
            maxStar = card->GetStar();
            // A new maximum restarts the count; the card itself is counted just below.
            atMax = 0;
        }
        if (card->GetStar() == maxStar) ++atMax;
    }
    const auto& rows = TradeRankCfgMgr::Instance().Dict();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (maxStar < row->cardStarMax || atMax < row->cardNum) continue;
        if (row->completeAll <= tradeVo->completedCount) return &*row;
    }
    const TradeRankCfg* first = TradeRankCfgMgr::Instance().GetDataByID(1);
    if (!first) Log::Error("The trade ranks have no first row");
    return first;
}

void TradeMgr::InitCellDatas() {
    SetRefreshCounDown(tradeVo->resetTimeStamp - Now());
    // The same reset time gives the same draws, so adding, dropping or reordering a draw below
    // changes the orders that a given day offers.
    RandomStream chance = ChanceOf(tradeVo->resetTimeStamp, 0);
    const RandomScope scope(chance);
    std::vector<const TradeCfg*> candidates = Candidates();
    const TradeRankCfg* rank = GetTradeRankCfg();
    if (!rank) return;
    const auto& condition = rank->condition;
    for (int i = 0; i < std::ssize(condition); ++i) {
        // Rounds up: a count of 2.5 makes three orders, and the third may step down; a count of 0
        // makes none.
        const int orders = int(std::ceil(condition[i]));
        for (int k = 0; k < orders; ++k) {
            // A fraction in the count makes the last order of the level one star lower half of
            // the time, but never below the first star.
            const bool mayStepDown = k == orders - 1 && float(orders) > condition[i] && i > 0;
            auto order = MakeOrder(candidates, *rank, i, i + 1, QualityOf(*rank, i), mayStepDown);
            // When the rows run out, the day has the orders made so far.
            if (!order) return;
            tradeVo->cellVos.push_back(order);
        }
    }
}

// Draws a row by weight and takes it out of the caller's list, so orders made from one list don't
// repeat a row. The requirements are then fixed in the new cell; pairing it with a `Trade` is left
// to the caller.
std::shared_ptr<TradeCellVo> TradeMgr::MakeOrder(std::vector<const TradeCfg*>& candidates,
                                                 const TradeRankCfg& rank, int levelIndex, int star,
                                                 int quality, bool mayStepDown) const {
    if (candidates.empty()) return nullptr;
    std::vector<int> weights;
    // Keeps the order of `candidates`, as the index drawn from the weights is used on that list.
    for (const TradeCfg* row : candidates) weights.push_back(row->weight);
    const int index = Tools::GetRandomIndex(weights);
    const TradeCfg& row = *candidates[index];
    candidates.erase(candidates.begin() + index);

    auto order = std::make_shared<TradeCellVo>();
    // Starts at 1, so there is one type fewer than there are countries: three countries draw two
    // types. The upper end of the range is exclusive, hence the plus one.
    for (size_t n = 1; n < row.country.size(); ++n) {
        order->managerTypes.push_back(Random::Range(kFirstManagerType, kLastManagerType + 1));
    }
    // The draw happens only when a step down is allowed. The caller rules that out for level 0,
    // which keeps `levelIndex - 1` valid.
    if (mayStepDown && Random::Value() < kStepDownChance) {
        star = levelIndex;
        quality = QualityOf(rank, levelIndex - 1);
    }
    for (int fix : row.starFix) {
        // Star 3 with fixes 0, -1 and -3 asks for 3, 2 and 1: the last would be 0 and is raised to
        // 1.
        order->stars.push_back(std::clamp(star + fix, 1, ConstDefine::CardMaxStar));
    }
    std::ranges::stable_sort(order->stars, std::greater{});
    // Box orders get their contents now, so what the player is shown is what the order later pays.
    // If the draw comes back empty, the cell's reward stays at its default.
    if (!row.propId.empty() && row.propId[0] == kBoxProp && !row.param.empty()) {
        const RewardList box = Game::rewardMgr->GetBoxPropRandomReward(row.param[0], 1);
        if (!box.empty()) {
            order->reward = box.front();
            order->reward.propNum =
                std::max(1.0, order->reward.propNum * BoxMultiple(rank, levelIndex));
        }
    }
    // Comes after the sort, so the stars are listed from high to low.
    order->keywords = KeywordsOf(row, order->managerTypes, order->stars);
    order->id = row.ID;
    order->quality = quality;
    order->star = star;
    order->createTime = Tools::GetDailyResetTimeInSeconds();
    order->status = TradeStatus::Free;
    order->isNew = false;
    return order;
}

void TradeMgr::AddTrade(const std::shared_ptr<TradeCellVo>& cellVo) {
    if (auto trade = Trade::Make(cellVo)) trades.push_back(std::move(trade));
}

// Picks one of the levels left, all equally likely whatever their counts. With levels 1, 2 and 3
// on offer, leaving out the lowest draws from 2 and 3, leaving out the highest from 1 and 2. A
// `tradeId` of -1 or one without a row means the player's own rank. `Init` must have set
// `tradeVo`.
bool TradeMgr::AddExtraTrade(bool isRemoveLowest, bool isRemoveHighest, int tradeId) {
    const TradeRankCfg* chosen =
        tradeId != -1 ? TradeRankCfgMgr::Instance().GetDataByID(tradeId) : nullptr;
    const TradeRankCfg* rank = chosen ? chosen : GetTradeRankCfg();
    if (!rank) return false;
    std::vector<float> condition = rank->condition;
    const std::vector<int> offered = PositiveLevels(condition);
    if (isRemoveLowest && !offered.empty()) condition[offered.front()] = 0;
    if (isRemoveHighest && !offered.empty()) condition[offered.back()] = 0;
    std::vector<int> levels = PositiveLevels(condition);
    // A rank of a single level keeps it for both ways.
    if (levels.empty()) levels = offered;
    if (levels.empty()) return false;
    // The count rises only on success, so a failed try doesn't use up its seed.
    RandomStream chance = ChanceOf(tradeVo->resetTimeStamp, tradeVo->addExtraCount + 1);
    const RandomScope scope(chance);
    const int i = levels[Random::Range(0, int(levels.size()))];
    // A fresh list, so an extra order may repeat a row that is already on offer today.
    std::vector<const TradeCfg*> candidates = Candidates();
    auto order = MakeOrder(candidates, *rank, i, i + 1, QualityOf(*rank, i), false);
    if (!order) return false;
    order->isNew = true;
    tradeVo->cellVos.push_back(order);
    ++tradeVo->addExtraCount;
    AddTrade(order);
    Game::user->MarkDataDirty();
    Emit(Event::DataRefresh);
    return true;
}

// Diamonds leave out the lowest level and an advert the highest. The saving comes last, so the
// order and its price are stored together.
bool TradeMgr::BuyExtraTrade(ExtraPayment payment) {
    const bool isDiamonds = payment == ExtraPayment::Diamonds;
    if (Game::user->Stage() < AddMoreUnLockLevel || GetRemainExtraCount() < 1) return false;
    if (isDiamonds && !Game::user->IsDiamondEnough(AddMoreSpendDiamond)) return false;
    // The diamonds go only for an order that could be made.
    if (!AddExtraTrade(isDiamonds, !isDiamonds, -1)) return false;
    if (isDiamonds) Game::user->AddDiamond(-AddMoreSpendDiamond, "TradeAddExtraQuene");
    Game::user->Save();
    return true;
}

// Each list is a pair, the lowest and the highest star, and the dialog reads both entries. Levels
// 1 to 3 give 2 to 3 for an advert and 3 to 4 for diamonds. A single level shows its own star on
// both sides, as `AddExtraTrade` keeps that level either way.
TradeMgr::ExtraStarInfo TradeMgr::GetExtraStarInfo() const {
    const TradeRankCfg* rank = GetTradeRankCfg();
    const std::vector<int> levels = rank ? PositiveLevels(rank->condition) : std::vector<int>{};
    if (levels.empty()) return {{1, 1}, {1, 1}};
    const int first = levels.front();
    const int last = levels.back();
    const auto star = [](int value) { return std::min(value, ConstDefine::CardMaxStar); };
    if (first == last)
        return {{star(first + 1), star(first + 1)}, {star(first + 1), star(first + 1)}};
    return {{star(first + 1), star(last)}, {star(first + 2), star(last + 1)}};
}

int TradeMgr::GetDuration(int quality) {
    // Quality 1 takes 1800 seconds; anything above 3 takes 7200, and a negative one 900.
    return durationSec[std::clamp(quality, 0, int(std::size(durationSec)) - 1)];
}

std::vector<std::shared_ptr<Trade>> TradeMgr::GetShowTrades() const {
    std::vector<std::shared_ptr<Trade>> shown;
    for (const auto& trade : trades) {
        if (trade->GetStatus() != TradeStatus::Claimed) shown.push_back(trade);
    }
    // Stable, so orders of equal weight keep their places from one refresh to the next.
    std::ranges::stable_sort(shown, std::greater{}, &Trade::GetWeight);
    return shown;
}

// The cell goes first, as finding it needs the `Trade`. The second erase may destroy `trade`
// itself, so a caller that goes on using it must hold its own pointer.
void TradeMgr::RemoveTrade(const Trade& trade) {
    std::erase_if(tradeVo->cellVos,
                  [&](const auto& cell) { return cell.get() == &trade.GetCellVo(); });
    std::erase_if(trades, [&](const auto& kept) { return kept.get() == &trade; });
    Emit(Event::DataRefresh);
}

void TradeMgr::ClaimAllReward() {
    bool claimed = false;
    // Claiming may take orders out of `trades`, so the loop runs over a copy.
    const auto claiming = trades;
    for (auto trade = claiming.rbegin(); trade != claiming.rend(); ++trade) {
        // `|=` calls `ClaimReward` on each order; a short-circuiting `||` would stop at the first
        // one paid.
        claimed |= (*trade)->ClaimReward();
    }
    if (!claimed) return;
    Emit(Event::DataRefresh);
    ClaimRewardChange();
}

void TradeMgr::ClaimRewardChange() {
    Emit(Event::ClaimRewardChange, IsCanClaimReward());
}

bool TradeMgr::IsCanClaimReward() const {
    return std::ranges::any_of(
        trades, [](const auto& trade) { return trade->GetStatus() == TradeStatus::Done; });
}

bool TradeMgr::IsShowRedPoint() const {
    return IsOpen() && (IsCanClaimReward() || tradeVo->isNewData);
}

void TradeMgr::NewDataStatusChange() {
    if (!tradeVo || !tradeVo->isNewData) return;
    tradeVo->isNewData = false;
    Emit(Event::ClaimRewardChange, false);
}

int TradeMgr::GetRemainExtraCount() const {
    return DailyExtraCount - (tradeVo ? tradeVo->addExtraCount : 0);
}

void TradeMgr::SetRefreshCounDown(int64_t value) {
    refreshCounDown = value;
    // Emitted on each call, even for an unchanged value; this is what moves the dialog's clock.
    Emit(Event::RefreshCounDown);
}

int64_t TradeMgr::GetLongestCountDown() const {
    int64_t longest = 0;
    for (const auto& trade : GetShowTrades()) {
        if (trade->GetStatus() == TradeStatus::Working)
            longest = std::max(longest, trade->CountDonw());
    }
    return longest;
}

// Crews

bool TradeMgr::IsCardWork(int cardId) const {
    if (tradeVo) {
        for (const auto& cell : tradeVo->cellVos) {
            if (cell && std::ranges::find(cell->cardIds, cardId) != cell->cardIds.end()) {
                return true;
            }
        }
    }
    return std::ranges::any_of(trades, [&](const auto& trade) { return trade->IsSelect(cardId); });
}

void TradeMgr::ClearSelects() {
    for (const auto& trade : trades) trade->Clear();
}

void TradeMgr::QuickDispatchSelectCards() {
    // The crew being chosen by hand in the dispatch dialog stays as it is.
    if (isDispatchDialogOpen) return;
    // Earlier picks count as busy, so they must be cleared before new crews are sought. Orders are
    // then served in list order, and the first has the widest choice.
    ClearSelects();
    quickDispatchTrades.clear();
    for (const auto& trade : trades) {
        if (trade->GetStatus() != TradeStatus::Free) continue;
        if (trade->AutoSelectCards().empty()) {
            // A failed search may leave one card chosen as a hint; clearing it frees that captain
            // for the next order.
            trade->Clear();
        } else {
            quickDispatchTrades.push_back(trade);
        }
    }
}

int TradeMgr::QuickDispatch() {
    int sailed = 0;
    // Sending a crew can set off a new quick selection, which empties `quickDispatchTrades`; the
    // copy keeps the loop and the count below steady.
    const auto listed = quickDispatchTrades;
    for (const auto& trade : listed) sailed += trade->Dispatch();
    // An order may have gone at midnight under the open dialog: the toast says what really sailed.
    if (sailed == std::ssize(listed) && sailed > 0) {
        TipMgr::Show(Localization::Get("TradeDialog_tip1"));
    } else if (!listed.empty()) {
        // With three listed and two sent, the toast is given 2 and 3. An empty list shows no
        // toast, yet the event still goes out.
        TipMgr::Show(Localization::Format("TradeDialog_sailed", sailed, int(listed.size())));
    }
    Emit(Event::TradeDispatch);
    return sailed;
}
