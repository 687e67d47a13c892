#include "world/trade/trade.h"

#include <algorithm>

#include "cards/card.h"
#include "cards/cards_mgr.h"
#include "config/localization.h"
#include "config/world_tables.h"
#include "islands/island_mgr.h"
#include "islands/task/task_event.h"
#include "islands/task/task_mgr.h"
#include "rewards/reward_manager.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "world/trade/keywords_match.h"
#include "world/trade/trade_mgr.h"

namespace {

// How the trade dialog orders the orders (see `GetWeight`).
constexpr int kDoneWeight = 10000;
constexpr int kFreeWeight = 0;
constexpr int kWorkingWeight = -5000;
constexpr int kClaimedWeight = -10000;
constexpr int kStarWeight = 1000;

/// Above any match degree (0 to 3), so that the dispatch dialog lists every busy captain after
/// every free one.
constexpr int kBusyKey = 10;
/// Country, manager type and star: the kinds of keyword that a captain can meet.
constexpr int kKeywordKinds = 3;

int64_t Now() {
    return Tools::GetSystemTimeInSeconds();
}

std::shared_ptr<Card> CardOf(int id) {
    return TradeMgr::OwnCards().GetCardById(id);
}

/// How many of the first entries of a list, up to and with `index`, equal the value.
int CountUpTo(const std::vector<int>& list, int value, int index) {
    const int last = std::min<int>(index, int(list.size()) - 1);
    return last < 0 ? 0 : int(std::count(list.begin(), list.begin() + last + 1, value));
}

}  // namespace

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
    // The list leads with what can be claimed, then what can be sent, then what is under way, and
    // within each the more stars the higher. The parts are added into one number, not compared in
    // turn, so that a free order of many stars may still stand above a finished one of few.
    int bonus = 0;
    switch (GetStatus()) {
        case TradeStatus::Free: bonus = kFreeWeight; break;
        case TradeStatus::Working: bonus = kWorkingWeight; break;
        case TradeStatus::Done: bonus = kDoneWeight; break;
        case TradeStatus::Claimed: bonus = kClaimedWeight; break;
    }
    return bonus + kStarWeight * cellVo->star + tradeCfg->ID;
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
    return std::ranges::find(selectCardIds, cardId) != selectCardIds.end();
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
    for (const auto& card : TradeMgr::OwnCards().OwnedCards()) {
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
    auto pool = TradeMgr::OwnCards().GetOwnedCards(
        [&](const Card& card) { return !trade.IsCardWork(card.GetId()); });
    const auto keywords = KeywordsMatch::Parse(cellVo->keywords);
    const int cardNum = tradeCfg->cardNum;
    // A card that meets too few kinds of keyword cannot be part of a crew that meets them all: the
    // others of the crew meet at most every kind each.
    const int threshold = int(keywords.size()) - kKeywordKinds * std::max(1, cardNum - 1);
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
