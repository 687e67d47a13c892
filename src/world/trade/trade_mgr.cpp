#include "world/trade/trade_mgr.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/numbers.h"
#include "base/random.h"
#include "cards/card.h"
#include "cards/cards_mgr.h"
#include "config/localization.h"
#include "config/world_tables.h"
#include "islands/island_mgr.h"
#include "islands/task/task_event.h"
#include "islands/task/task_mgr.h"
#include "rewards/reward_manager.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/tip_mgr.h"
#include "world/trade/keywords_match.h"

namespace {

constexpr int kBoxProp = static_cast<int>(PropType::BoxRandomProp);
constexpr int kBusyKey = 10;

int64_t Now() {
    return Tools::GetSystemTimeInSeconds();
}

/// The player's own captains: the trade routes never sail with an event's.
CardsMgr& OwnCards() {
    return *Game::cardsMgr_;
}

std::shared_ptr<Card> CardOf(int id) {
    return OwnCards().GetCardById(id);
}

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

std::string KeywordsOf(const TradeCfg& row, const std::vector<int>& managerTypes,
                       const std::vector<int>& stars) {
    std::string text;
    for (int country : row.country) text += "country" + std::to_string(country) + ";";
    for (int type : managerTypes) text += "type" + std::to_string(type) + ";";
    for (int star : stars) text += "star" + std::to_string(star) + ";";
    if (!text.empty()) text.pop_back();
    return text;
}

/// The rows that may be offered on this island, in the table's order.
std::vector<const TradeCfg*> Candidates() {
    const int stage = Game::user->Stage();
    std::vector<const TradeCfg*> rows;
    for (const TradeCfg& row : TradeCfgMgr::Instance().Dict()) {
        if (row.startStage <= stage && stage < row.endStage) rows.push_back(&row);
    }
    return rows;
}

int BoxMultiple(const TradeRankCfg& rank, int levelIndex) {
    if (levelIndex >= std::ssize(rank.rewardMultiple)) return 1;
    const int rounded = RoundToInt(rank.rewardMultiple[levelIndex]);
    return rounded > 0 ? rounded : 1;
}

int QualityOf(const TradeRankCfg& rank, int levelIndex) {
    return levelIndex < std::ssize(rank.quality) ? rank.quality[levelIndex] : 0;
}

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
    return RandomStream(static_cast<uint64_t>(day) * 31 + static_cast<uint64_t>(nth));
}

/// How many of the first entries of a list, up to and with `index`, equal the value.
int CountUpTo(const std::vector<int>& list, int value, int index) {
    const int last = std::min<int>(index, int(list.size()) - 1);
    return last < 0 ? 0 : int(std::count(list.begin(), list.begin() + last + 1, value));
}

}  // namespace

// One order

std::shared_ptr<Trade> Trade::Make(std::shared_ptr<TradeCellVo> cellVo) {
    const TradeCfg* row = cellVo ? TradeCfgMgr::Instance().GetDataByID(cellVo->id) : nullptr;
    if (!row) return nullptr;
    auto trade = std::make_shared<Trade>();
    trade->cellVo = std::move(cellVo);
    trade->tradeCfg = row;
    trade->TickPerSecond();
    return trade;
}

void Trade::TickPerSecond() {
    if (GetStatus() != TradeStatus::Working) return;
    SetCountDonw(cellVo->endTime - Now());
    if (countDown < 0) {
        SetStatus(TradeStatus::Done);
        Game::tradeMgr->TradeStatusChangeToDone();
    }
}

void Trade::SetCountDonw(int64_t value) {
    countDown = value;
    Emit(Event::CountDowm);
}

void Trade::SetStatus(TradeStatus status) {
    cellVo->status = status;
    Emit(Event::TradeStatusChange);
}

std::string Trade::GetTitle() const {
    return Localization::Get(tradeCfg->title);
}

std::string Trade::GetDesc() const {
    return Localization::Get(tradeCfg->desc);
}

int Trade::GetWeight() const {
    int bonus = 0;
    switch (GetStatus()) {
        case TradeStatus::Free: bonus = 0; break;
        case TradeStatus::Working: bonus = -5000; break;
        case TradeStatus::Done: bonus = 10000; break;
        case TradeStatus::Claimed: bonus = -10000; break;
    }
    return bonus + 1000 * cellVo->star + tradeCfg->ID;
}

RewardData Trade::GetRewardData() const {
    if (cellVo->reward.propType != PropType::None) return cellVo->reward;
    const RewardList rewards =
        Game::rewardMgr->ParseReward(tradeCfg->propId, tradeCfg->num, tradeCfg->param, true);
    if (rewards.empty()) return {};
    RewardData reward = rewards.front();
    reward.propNum = std::max(reward.propNum, 1.0);
    return reward;
}

float Trade::GetProgress() const {
    return 1 - static_cast<float>(countDown) /
                   static_cast<float>(TradeMgr::GetDuration(cellVo->quality));
}

bool Trade::Dispatch() {
    // The order may have gone at midnight under an open dialog, or have sailed already.
    if (!Game::tradeMgr->GetTrade(*cellVo) || GetStatus() != TradeStatus::Free) return false;
    if (!IsRequirementMet()) return false;
    const int duration = TradeMgr::GetDuration(cellVo->quality);
    cellVo->endTime = Now() + duration;
    for (int id : selectCardIds) cellVo->cardIds.push_back(id);
    SetStatus(TradeStatus::Working);
    SetCountDonw(duration);
    Game::user->MarkDataDirty();
    Game::islandMgr->taskManager->EmitTaskEvent(TaskEvent::Dailylist, BigDouble(1));
    return true;
}

bool Trade::ClaimReward() {
    if (GetStatus() != TradeStatus::Done) return false;
    // The manager lets go of this order below; this keeps it alive until the claim is through.
    const std::shared_ptr<Trade> self = Game::tradeMgr->GetTrade(*cellVo);
    if (!self) return false;
    cellVo->cardIds.clear();
    Emit(Event::CollectReward);
    Game::tradeMgr->RemoveTrade(*this);
    ++Game::user->TradeVo().completedCount;
    Game::rewardMgr->ApplyReward(GetRewardData(), "Trade");
    Game::user->MarkDataDirty();
    return true;
}

// Choosing the crew

void Trade::AddCard(int cardId) {
    if (IsFull()) return;
    selectCardIds.push_back(cardId);
    Emit(Event::CardChange);
}

void Trade::RemoveCard(int cardId) {
    if (const auto found = std::ranges::find(selectCardIds, cardId); found != selectCardIds.end()) {
        selectCardIds.erase(found);
    }
    Emit(Event::CardChange);
}

bool Trade::IsSelect(int cardId) const {
    return Contains(selectCardIds, cardId);
}

bool Trade::IsFull() const {
    return std::ssize(selectCardIds) >= tradeCfg->cardNum;
}

int Trade::GetCardIdByIndex(int index) const {
    return index >= 0 && index < std::ssize(selectCardIds) ? selectCardIds[index] : 0;
}

int Trade::CountSelected(auto matches) const {
    int count = 0;
    for (int id : selectCardIds) {
        if (const auto card = CardOf(id); card && matches(*card)) ++count;
    }
    return count;
}

int Trade::GetCountryCount(int country, int index) const {
    return CountUpTo(tradeCfg->country, country, index);
}

bool Trade::IsCountryOk(int index) const {
    if (index < 0 || index >= std::ssize(tradeCfg->country)) return false;
    const int country = tradeCfg->country[index];
    const int need = GetCountryCount(country, index);
    return CountSelected([&](const Card& card) {
               return static_cast<int>(card.GetContry()) == country;
           }) >= need;
}

int Trade::GetManagerTypeCount(int managerType, int index) const {
    return CountUpTo(cellVo->managerTypes, managerType, index);
}

bool Trade::IsManagerTypeOk(int managerType, int index) const {
    const int need = GetManagerTypeCount(managerType, index);
    return CountSelected([&](const Card& card) {
               return static_cast<int>(card.GetManagerType()) == managerType;
           }) >= need;
}

bool Trade::IsStarOk(int index) {
    if (index == 0) {
        tempStar.clear();
        for (int id : selectCardIds) {
            if (const auto card = CardOf(id)) tempStar.push_back(card->GetStar());
        }
    }
    if (index < 0 || index >= std::ssize(cellVo->stars)) return false;
    const auto found =
        std::ranges::find_if(tempStar, [&](int star) { return star >= cellVo->stars[index]; });
    if (found == tempStar.end()) return false;
    tempStar.erase(found);
    return true;
}

bool Trade::IsRequirementMet() {
    bool met = true;
    for (int i = 0; i < std::ssize(tradeCfg->country); ++i) met &= IsCountryOk(i);
    const auto& types = cellVo->managerTypes;
    for (int i = 0; i < std::ssize(types); ++i) met &= IsManagerTypeOk(types[i], i);
    for (int i = 0; i < std::ssize(cellVo->stars); ++i) met &= IsStarOk(i);
    return met;
}

std::vector<std::shared_ptr<Card>> Trade::GetRecommendCards() const {
    const auto keywords = KeywordsMatch::Parse(cellVo->keywords);
    std::vector<std::pair<int, std::shared_ptr<Card>>> keyed;
    for (const auto& card : OwnCards().OwnedCards()) {
        const int busy = Game::tradeMgr->IsCardWork(card->GetId()) ? kBusyKey : 0;
        keyed.emplace_back(busy - KeywordsMatch::CalcMatchDegree(keywords, *card), card);
    }
    std::ranges::stable_sort(keyed, {}, &std::pair<int, std::shared_ptr<Card>>::first);
    std::vector<std::shared_ptr<Card>> cards;
    for (auto& [key, card] : keyed) cards.push_back(std::move(card));
    return cards;
}

std::vector<std::shared_ptr<Card>> Trade::AutoSelectCards() {
    if (!selectCardIds.empty()) {
        selectCardIds.clear();
        Emit(Event::CardChange);
    }
    const TradeMgr& trade = *Game::tradeMgr;
    auto pool =
        OwnCards().GetOwnedCards([&](const Card& card) { return !trade.IsCardWork(card.GetId()); });
    const auto keywords = KeywordsMatch::Parse(cellVo->keywords);
    const int cardNum = tradeCfg->cardNum;
    // A card that meets too few kinds of keyword cannot be part of a crew that meets them all.
    const int threshold = int(keywords.size()) - 3 * std::max(1, cardNum - 1);
    std::shared_ptr<Card> best;
    int bestDegree = 0;
    for (int i = int(pool.size()) - 1; i >= 0; --i) {
        const int degree = KeywordsMatch::CalcMatchDegree(keywords, *pool[i]);
        if (degree > bestDegree) {
            bestDegree = degree;
            best = pool[i];
        }
        if (degree < threshold) pool.erase(pool.begin() + i);
    }

    // The weakest crew that meets the order keeps the stronger captains free.
    auto crew = KeywordsMatch::FindWeakestGroup(keywords, pool, cardNum);
    if (crew.empty()) {
        if (best) AddCard(best->GetId());
        return {};
    }
    for (const auto& card : crew) AddCard(card->GetId());
    return crew;
}

// The manager

bool TradeMgr::IsOpen() const {
    return tradeVo && Game::user->Stage() >= UnLockStage;
}

void TradeMgr::Init() {
    tradeVo = &Game::user->TradeVo();
    if (!IsOpen()) return;
    if (tradeVo->resetTimeStamp - Now() < 0) {
        tradeVo->isNewData = true;
        tradeVo->addExtraCount = 0;
        tradeVo->resetTimeStamp = Tools::GetDailyResetTimeInSeconds();
        Emit(Event::ClaimRewardChange, true);
        RemoveDiscard();
        InitCellDatas();
        Game::user->MarkDataDirty();
    }
    InitTrades();
}

void TradeMgr::TickPerSecond() {
    if (!IsOpen()) return;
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

std::shared_ptr<Trade> TradeMgr::GetTrade(const TradeCellVo& cellVo) const {
    for (const auto& trade : trades) {
        if (&trade->GetCellVo() == &cellVo) return trade;
    }
    return nullptr;
}

void TradeMgr::RemoveDiscard() {
    auto& cells = tradeVo->cellVos;
    for (int i = int(cells.size()) - 1; i >= 0; --i) {
        if (!cells[i] || cells[i]->status != TradeStatus::Free) continue;
        std::erase_if(trades,
                      [&](const auto& trade) { return &trade->GetCellVo() == cells[i].get(); });
        cells.erase(cells.begin() + i);
    }
}

std::vector<std::shared_ptr<Card>> TradeMgr::GetCardsFilter() const {
    return OwnCards().GetOwnedCards(
        [](const Card& card) { return card.GetQulity() != Quality::SS; });
}

const TradeRankCfg* TradeMgr::GetTradeRankCfg() const {
    int maxStar = 0;
    int atMax = 0;
    for (const auto& card : GetCardsFilter()) {
        if (card->GetStar() > maxStar) {
            maxStar = card->GetStar();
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
    RandomStream chance = ChanceOf(tradeVo->resetTimeStamp, 0);
    const RandomScope scope(chance);
    std::vector<const TradeCfg*> candidates = Candidates();
    const TradeRankCfg* rank = GetTradeRankCfg();
    if (!rank) return;
    const auto& condition = rank->condition;
    for (int i = 0; i < std::ssize(condition); ++i) {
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

std::shared_ptr<TradeCellVo> TradeMgr::MakeOrder(std::vector<const TradeCfg*>& candidates,
                                                 const TradeRankCfg& rank, int levelIndex, int star,
                                                 int quality, bool mayStepDown) const {
    if (candidates.empty()) return nullptr;
    std::vector<int> weights;
    for (const TradeCfg* row : candidates) weights.push_back(row->weight);
    const int index = Tools::GetRandomIndex(weights);
    const TradeCfg& row = *candidates[index];
    candidates.erase(candidates.begin() + index);

    auto order = std::make_shared<TradeCellVo>();
    for (size_t n = 1; n < row.country.size(); ++n)
        order->managerTypes.push_back(Random::Range(1, 4));
    if (mayStepDown && Random::Value() < 0.5f) {
        star = levelIndex;
        quality = QualityOf(rank, levelIndex - 1);
    }
    for (int fix : row.starFix) {
        order->stars.push_back(std::clamp(star + fix, 1, ConstDefine::CardMaxStar));
    }
    std::ranges::stable_sort(order->stars, std::greater{});
    if (!row.propId.empty() && row.propId[0] == kBoxProp && !row.param.empty()) {
        const RewardList box = Game::rewardMgr->GetBoxPropRandomReward(row.param[0], 1);
        if (!box.empty()) {
            order->reward = box.front();
            order->reward.propNum =
                std::max(1.0, order->reward.propNum * BoxMultiple(rank, levelIndex));
        }
    }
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
    RandomStream chance = ChanceOf(tradeVo->resetTimeStamp, tradeVo->addExtraCount + 1);
    const RandomScope scope(chance);
    const int i = levels[Random::Range(0, int(levels.size()))];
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
    return durationSec[std::clamp(quality, 0, int(std::size(durationSec)) - 1)];
}

std::vector<std::shared_ptr<Trade>> TradeMgr::GetShowTrades() const {
    std::vector<std::shared_ptr<Trade>> shown;
    for (const auto& trade : trades) {
        if (trade->GetStatus() != TradeStatus::Claimed) shown.push_back(trade);
    }
    std::ranges::stable_sort(shown, std::greater{}, &Trade::GetWeight);
    return shown;
}

void TradeMgr::RemoveTrade(const Trade& trade) {
    std::erase_if(tradeVo->cellVos,
                  [&](const auto& cell) { return cell.get() == &trade.GetCellVo(); });
    std::erase_if(trades, [&](const auto& kept) { return kept.get() == &trade; });
    Emit(Event::DataRefresh);
}

void TradeMgr::ClaimAllReward() {
    bool claimed = false;
    const auto claiming = trades;
    for (auto trade = claiming.rbegin(); trade != claiming.rend(); ++trade) {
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
            if (cell && Contains(cell->cardIds, cardId)) return true;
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
    ClearSelects();
    quickDispatchTrades.clear();
    for (const auto& trade : trades) {
        if (trade->GetStatus() != TradeStatus::Free) continue;
        if (trade->AutoSelectCards().empty()) {
            trade->Clear();
        } else {
            quickDispatchTrades.push_back(trade);
        }
    }
}

int TradeMgr::QuickDispatch() {
    int sailed = 0;
    const auto listed = quickDispatchTrades;
    for (const auto& trade : listed) sailed += trade->Dispatch();
    // An order may have gone at midnight under the open dialog: the toast says what really sailed.
    if (sailed == std::ssize(listed) && sailed > 0) {
        TipMgr::Show(Localization::Get("TradeDialog_tip1"));
    } else if (!listed.empty()) {
        TipMgr::Show(Localization::Format("TradeDialog_sailed", sailed, int(listed.size())));
    }
    Emit(Event::TradeDispatch);
    return sailed;
}
