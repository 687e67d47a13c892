#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rewards/reward_data.h"
#include "shell/beats.h"
#include "shell/model_base.h"
#include "world/trade/trade_vo.h"

class Card;
struct TradeCfg;
struct TradeRankCfg;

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

/// Trade routes, from the ninth island: each day at midnight brings orders that ask for crews of
/// given countries, kinds and stars, and pay once the crew is back from its run. Crews stay busy
/// until their reward is claimed. How many orders of how many stars come depends on the player's
/// trade rank: their strongest captains and the orders they have completed. From the 23rd island a
/// day can take six more, for diamonds or an advert.
class TradeMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey RefreshCounDown = "RefreshCounDown";
        static constexpr EventKey DataRefresh = "DataRefresh";
        static constexpr EventKey ClaimRewardChange = "ClaimRewardChange";
        static constexpr EventKey TradeDispatch = "TradeDispatch";
    };

    static constexpr int UnLockStage = 9;
    static constexpr int DailyExtraCount = 6;
    static constexpr int AddMoreSpendDiamond = 10;
    static constexpr int AddMoreUnLockLevel = 23;
    static constexpr int durationSec[] = {900, 1800, 3600, 7200};

    struct ExtraStarInfo {
        std::vector<int> low;   ///< the stars that an order for an advert may have
        std::vector<int> high;  ///< those of an order for diamonds
    };

    void Init();
    void TickPerSecond();
    void StageChange();
    static constexpr Beats<TradeMgr> beats{.second = &TradeMgr::TickPerSecond,
                                           .stageChange = &TradeMgr::StageChange};

    void InitCellDatas();
    void InitTrades();
    std::shared_ptr<Trade> GetTrade(const TradeCellVo& cellVo) const;
    const std::vector<std::shared_ptr<Trade>>& Trades() const { return trades; }
    void RemoveDiscard();
    const TradeRankCfg* GetTradeRankCfg() const;
    /// The player's own captains but the SS ones, also while an event's island is shown.
    std::vector<std::shared_ptr<Card>> GetCardsFilter() const;
    /// Adds an order of a star level of the rank, leaving out its lowest or highest level.
    /// False when no level is left to give, and then nothing is added.
    bool AddExtraTrade(bool isRemoveLowest, bool isRemoveHighest, int tradeId);
    enum class ExtraPayment { Advert, Diamonds };
    /// One more order today, from the 23rd island: for a watched advert, one of the rank's lower
    /// levels; for `AddMoreSpendDiamond` diamonds, one of its upper ones. Checks, takes the
    /// diamonds, adds the order and saves; false, changing nothing, when the island is too early,
    /// the day's extras are used up, the diamonds fall short or no order can be made.
    bool BuyExtraTrade(ExtraPayment payment);
    ExtraStarInfo GetExtraStarInfo() const;
    static int GetDuration(int quality);
    std::vector<std::shared_ptr<Trade>> GetShowTrades() const;
    void RemoveTrade(const Trade& trade);
    void ClaimAllReward();
    void ClaimRewardChange();
    void TradeStatusChangeToDone() { ClaimRewardChange(); }
    bool IsCanClaimReward() const;
    bool IsShowRedPoint() const;
    void NewDataStatusChange();
    int GetRemainExtraCount() const;
    int64_t RefreshCounDown() const { return refreshCounDown; }
    void SetRefreshCounDown(int64_t value);
    void EmitTradeDispatch() { Emit(Event::TradeDispatch); }
    /// Seconds until the last order under way is done; 0 when none runs.
    int64_t GetLongestCountDown() const;

    // Crews
    bool IsCardWork(int cardId) const;
    void ClearSelects();
    void ClearQuickDispatch() { ClearSelects(); }
    void QuickDispatchSelectCards();
    /// Sends the crews listed by the last selection; how many sailed.
    int QuickDispatch();
    const std::vector<std::shared_ptr<Trade>>& GetQuickDispatchTrades() const {
        return quickDispatchTrades;
    }
    /// While the dispatch dialog is open, no quick selection may change the crew being chosen.
    bool isDispatchDialogOpen = false;

private:
    bool IsOpen() const;
    /// A new order of a star level of the rank, from the candidates; null when none is left.
    std::shared_ptr<TradeCellVo> MakeOrder(std::vector<const TradeCfg*>& candidates,
                                           const TradeRankCfg& rank, int levelIndex, int star,
                                           int quality, bool mayStepDown) const;
    void AddTrade(const std::shared_ptr<TradeCellVo>& cellVo);

    std::vector<std::shared_ptr<Trade>> trades;
    int64_t refreshCounDown = 0;
    TradeVo* tradeVo = nullptr;
    std::vector<std::shared_ptr<Trade>> quickDispatchTrades;
};
