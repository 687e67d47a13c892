#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rewards/reward_data.h"
#include "shell/model_base.h"
#include "world/trade/trade_vo.h"

class Card;
struct TradeCfg;

/// One order of the trade routes: what it asks of its crew and what it pays, with the crew chosen
/// for it so far. The order itself is saved; the choice of crew is not.
class Trade : public ModelBase {
public:
    struct Event {
        static constexpr EventKey TradeStatusChange = "TradeStatusChange";
        static constexpr EventKey CardChange = "CardChange";
        static constexpr EventKey CountDowm = "CountDowm";
        static constexpr EventKey CollectReward = "CollectReward";
    };

    /// Null when the order's row has left the table.
    static std::shared_ptr<Trade> Make(std::shared_ptr<TradeCellVo> cellVo);

    void TickPerSecond();
    int64_t CountDonw() const { return countDown; }
    void SetCountDonw(int64_t value);

    TradeCellVo& GetCellVo() const { return *cellVo; }
    const std::shared_ptr<TradeCellVo>& GetDataVo() const { return cellVo; }
    const TradeCfg& GetDataCfg() const { return *tradeCfg; }
    TradeStatus GetStatus() const { return cellVo->status; }
    void SetStatus(TradeStatus status);
    std::string GetTitle() const;
    std::string GetDesc() const;
    /// Done orders first, then free ones, then those under way; the more stars, the higher.
    int GetWeight() const;
    /// The box's contents fixed when the order was made, or else the row's reward at today's rate.
    RewardData GetRewardData() const;
    float GetProgress() const;
    /// Sends the chosen crew; true when the order was still on offer and the crew meets it.
    bool Dispatch();
    /// Pays a finished order and frees its crew; false for an order that has not finished.
    bool ClaimReward();

    // Choosing the crew
    void AddCard(int cardId);
    void RemoveCard(int cardId);
    void Clear() { selectCardIds.clear(); }
    bool IsSelect(int cardId) const;
    const std::vector<int>& GetSelectCardIds() const { return selectCardIds; }
    int GetCardIdByIndex(int index) const;
    bool IsFull() const;

    // What the crew must be. The star checks share a tally, so they run in order from 0.
    int GetCountryCount(int country, int index) const;
    bool IsCountryOk(int index) const;
    int GetManagerTypeCount(int managerType, int index) const;
    bool IsManagerTypeOk(int managerType, int index) const;
    bool IsStarOk(int index);
    /// Every requirement at once: what the dispatch button waits for.
    bool IsRequirementMet();

    /// The player's cards as the dispatch dialog lists them: free before busy, the better matches
    /// first.
    std::vector<std::shared_ptr<Card>> GetRecommendCards() const;
    /// Chooses the weakest free crew that meets the order; empty, with at most one card chosen as
    /// a hint, when there is none.
    std::vector<std::shared_ptr<Card>> AutoSelectCards();

private:
    int CountSelected(auto matches) const;

    std::shared_ptr<TradeCellVo> cellVo;
    const TradeCfg* tradeCfg = nullptr;
    int64_t countDown = 0;
    std::vector<int> selectCardIds;
    std::vector<int> tempStar;
};
